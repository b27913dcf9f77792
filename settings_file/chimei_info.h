/*
 * Holds the strip's colours and font as plain numbers, with a field table through which the codec
 * writes and reads them as 12 bytes.
 */
#pragma once

#include "settings_file/record_field.h"

#include <array>

// The stop-name strip's colours and font of the options.
struct ChimeiInfo
{
    // Signed in the file; the load casts both colours to unsigned before giving them to the strip.
    qint32 ChimeiBackColor = 0;
    qint32 ChimeiForeColor = 0;
    qint16 ChimeiFontMode = 0;
    qint16 ChimeiFontBold = 0;

    bool operator==(const ChimeiInfo &) const = default;

    static constexpr std::array<RecordField<ChimeiInfo>, 4> Fields{{
        {u"ChimeiBackColor", &ChimeiInfo::ChimeiBackColor},
        {u"ChimeiForeColor", &ChimeiInfo::ChimeiForeColor},
        {u"ChimeiFontMode", &ChimeiInfo::ChimeiFontMode},
        {u"ChimeiFontBold", &ChimeiInfo::ChimeiFontBold},
    }};
};
