#pragma once

#include "settings_file/chimei_info.h"
#include "settings_file/ctrl_data_info.h"
#include "settings_file/digit_cell_setting.h"
#include "settings_file/digit_info.h"
#include "settings_file/folder_info.h"
#include "settings_file/form_info.h"
#include "settings_file/panel_info.h"
#include "settings_file/seiriken_info.h"
#include "settings_file/sound_info.h"

#include <QByteArray>

#include <array>

// The eleven items of the settings file in their order on disk. Everything starts at zero and
// empty, as the missing tail of a short file reads.
struct SettingsRecords
{
    static constexpr int DigitCells = 60;
    static constexpr qsizetype CustomColorsSize = 68;

    FolderInfo folderInfo;
    PanelInfo panelInfo;
    DigitInfo digitInfo;
    ChimeiInfo chimeiInfo;
    SoundInfo soundInfo;
    SeirikenInfo seirikenInfo;
    CtrlDataInfo ctrlDataInfo;
    FormInfo formInfo;
    // Kept byte for byte: the colour picker alone reads it.
    QByteArray customColors = QByteArray(CustomColorsSize, '\0');
    // Written as 60; read and never used, the cells being always 60.
    qint16 digitCellCount = 0;
    std::array<DigitCellSetting, DigitCells> digitCellSettings{};

    bool operator==(const SettingsRecords &) const = default;
};
