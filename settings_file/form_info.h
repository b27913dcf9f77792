#pragma once

#include "settings_file/record_field.h"

#include <array>

// The main window's place as the settings file keeps it, in twips.
struct FormInfo
{
    qint32 FormLeft = 0;
    qint32 FormTop = 0;

    bool operator==(const FormInfo &) const = default;

    static constexpr std::array<RecordField<FormInfo>, 2> Fields{{
        {u"FormLeft", &FormInfo::FormLeft},
        {u"FormTop", &FormInfo::FormTop},
    }};
};
