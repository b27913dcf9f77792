/*
 * Holds one cell's three digit options, stored as 6 bytes for each cell at the end of the settings
 * file.
 */
#pragma once

#include "settings_file/record_field.h"

#include <array>

// The per-cell digit options of one fare cell.
struct DigitCellSetting
{
    qint16 Shift = 0;
    qint16 ZeroMode = 0;
    qint16 FillZero = 0;

    bool operator==(const DigitCellSetting &) const = default;

    // The codec walks this table for each cell, so a new entry lengthens the file by its size
    // times the number of cells.
    static constexpr std::array<RecordField<DigitCellSetting>, 3> Fields{{
        {u"Shift", &DigitCellSetting::Shift},
        {u"ZeroMode", &DigitCellSetting::ZeroMode},
        {u"FillZero", &DigitCellSetting::FillZero},
    }};
};
