/*
 * Holds the preview, plug-in and date choices, with the table that fixes their layout; the record
 * takes 12 bytes when both strings are empty.
 */
#pragma once

#include "settings_file/record_field.h"

#include <array>

// The ticket preview, its plug-in and the ticket's date of the options.
struct SeirikenInfo
{
    qint16 UsePreview = 0;
    // This text lies between numbers, so the offsets of the fields after it depend on its length.
    QString PluginPath;
    qint16 DateAtPrint = 0;
    qint16 DateAtRouteSet = 0;
    qint16 DateFixed = 0;
    // Kept as text; the codec does not check that it is a date.
    QString FixedDate;

    bool operator==(const SeirikenInfo &) const = default;

    static constexpr std::array<RecordField<SeirikenInfo>, 6> Fields{{
        {u"UsePreview", &SeirikenInfo::UsePreview},
        {u"PluginPath", &SeirikenInfo::PluginPath},
        {u"DateAtPrint", &SeirikenInfo::DateAtPrint},
        {u"DateAtRouteSet", &SeirikenInfo::DateAtRouteSet},
        {u"DateFixed", &SeirikenInfo::DateFixed},
        {u"FixedDate", &SeirikenInfo::FixedDate},
    }};
};
