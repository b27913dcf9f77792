/*
 * Holds the digit colours and the choices for the information digits, and lists them in a table
 * that the codec walks to write and read 32 bytes: three 32-bit colours and ten 16-bit numbers.
 */
#pragma once

#include "settings_file/record_field.h"

#include <array>

// The colours of the digit cells and the information digits of the options.
struct DigitInfo
{
    // The load passes these three colours directly to the panel, besides the options taking their
    // values from the same records.
    qint32 CellBackColor = 0;
    qint32 CellUnlitColor = 0;
    qint32 CellLitColor = 0;
    qint16 InfoStopOn = 0;
    qint16 InfoStopCell = 0;
    qint16 InfoStopFromZero = 0;
    qint16 InfoSeiriOn = 0;
    qint16 InfoSeiriCell = 0;
    qint16 InfoRouteOn = 0;
    qint16 InfoRouteCell = 0;
    qint16 InfoColumnOn = 0;
    qint16 InfoColumn = 0;
    qint16 InfoColumnCell = 0;

    bool operator==(const DigitInfo &) const = default;

    // The size must match the entries: with too few, the rest would hold null member pointers,
    // which the codec would then follow.
    static constexpr std::array<RecordField<DigitInfo>, 13> Fields{{
        {u"CellBackColor", &DigitInfo::CellBackColor},
        {u"CellUnlitColor", &DigitInfo::CellUnlitColor},
        {u"CellLitColor", &DigitInfo::CellLitColor},
        {u"InfoStopOn", &DigitInfo::InfoStopOn},
        {u"InfoStopCell", &DigitInfo::InfoStopCell},
        {u"InfoStopFromZero", &DigitInfo::InfoStopFromZero},
        {u"InfoSeiriOn", &DigitInfo::InfoSeiriOn},
        {u"InfoSeiriCell", &DigitInfo::InfoSeiriCell},
        {u"InfoRouteOn", &DigitInfo::InfoRouteOn},
        {u"InfoRouteCell", &DigitInfo::InfoRouteCell},
        {u"InfoColumnOn", &DigitInfo::InfoColumnOn},
        {u"InfoColumn", &DigitInfo::InfoColumn},
        {u"InfoColumnCell", &DigitInfo::InfoColumnCell},
    }};
};
