/*
 * Holds the ticket-number label options and the panel picture choices, with a field table that
 * gives the codec their disk layout. The numbers take 34 bytes and come first; the three paths
 * follow with a 2-byte count each, so the record is 40 bytes when the paths are empty.
 */
#pragma once

#include "settings_file/record_field.h"

#include <array>

// The ticket-number labels and the panel pictures of the options.
struct PanelInfo
{
    qint16 ShowSeiriNum = 0;
    qint32 SeiriNumColorOff = 0;
    qint32 SeiriNumColorOn1 = 0;
    qint32 SeiriNumColorOn2 = 0;
    qint16 NumberingStyle = 0;
    qint16 SeiriNumZeroPad = 0;
    // These are independent numbers, so the record itself can hold two set buttons of one group,
    // or none. Nothing in this type rules that out.
    qint16 PanelAuto = 0;
    qint16 PanelCustom = 0;
    qint16 PanelOffBuiltIn = 0;
    qint16 PanelOffUser = 0;
    qint16 PanelOn1BuiltIn = 0;
    qint16 PanelOn1User = 0;
    qint16 PanelOn2BuiltIn = 0;
    qint16 PanelOn2User = 0;
    QString PanelOffPath;
    QString PanelOn1Path;
    QString PanelOn2Path;

    bool operator==(const PanelInfo &) const = default;

    // The member's type sets the width on disk: the three colours take 4 bytes, the other numbers
    // 2. Changing a type or moving an entry shifts what follows and makes existing files read
    // wrongly.
    static constexpr std::array<RecordField<PanelInfo>, 17> Fields{{
        {u"ShowSeiriNum", &PanelInfo::ShowSeiriNum},
        {u"SeiriNumColorOff", &PanelInfo::SeiriNumColorOff},
        {u"SeiriNumColorOn1", &PanelInfo::SeiriNumColorOn1},
        {u"SeiriNumColorOn2", &PanelInfo::SeiriNumColorOn2},
        {u"NumberingStyle", &PanelInfo::NumberingStyle},
        {u"SeiriNumZeroPad", &PanelInfo::SeiriNumZeroPad},
        {u"PanelAuto", &PanelInfo::PanelAuto},
        {u"PanelCustom", &PanelInfo::PanelCustom},
        {u"PanelOffBuiltIn", &PanelInfo::PanelOffBuiltIn},
        {u"PanelOffUser", &PanelInfo::PanelOffUser},
        {u"PanelOn1BuiltIn", &PanelInfo::PanelOn1BuiltIn},
        {u"PanelOn1User", &PanelInfo::PanelOn1User},
        {u"PanelOn2BuiltIn", &PanelInfo::PanelOn2BuiltIn},
        {u"PanelOn2User", &PanelInfo::PanelOn2User},
        {u"PanelOffPath", &PanelInfo::PanelOffPath},
        {u"PanelOn1Path", &PanelInfo::PanelOn1Path},
        {u"PanelOn2Path", &PanelInfo::PanelOn2Path},
    }};
};
