/*
 * Holds two folder paths, each stored as a byte count followed by its text, so the record's size
 * varies.
 */
#pragma once

#include "settings_file/record_field.h"

#include <array>

// The data folders of the options.
struct FolderInfo
{
    // An empty path still takes 2 bytes for its count.
    QString FareFolder;
    QString AnnouncementFolder;

    bool operator==(const FolderInfo &) const = default;

    static constexpr std::array<RecordField<FolderInfo>, 2> Fields{{
        {u"FareFolder", &FolderInfo::FareFolder},
        {u"AnnouncementFolder", &FolderInfo::AnnouncementFolder},
    }};
};
