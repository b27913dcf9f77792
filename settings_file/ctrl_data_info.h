#pragma once

#include "settings_file/record_field.h"

#include <array>

// The console's record in the settings file: how routes are entered, the strip's scrolling,
// late-night fares, the preview and the window's place in twips.
struct CtrlDataInfo
{
    qint16 InputMode = 0;
    qint32 ScrollSpeed = 0;
    qint32 ScrollWait = 0;
    qint16 LateNight = 0;
    qint16 PreviewOpen = 0;
    qint32 PanelLeft = 0;
    qint32 PanelTop = 0;

    bool operator==(const CtrlDataInfo &) const = default;

    static constexpr std::array<RecordField<CtrlDataInfo>, 7> Fields{{
        {u"InputMode", &CtrlDataInfo::InputMode},
        {u"ScrollSpeed", &CtrlDataInfo::ScrollSpeed},
        {u"ScrollWait", &CtrlDataInfo::ScrollWait},
        {u"LateNight", &CtrlDataInfo::LateNight},
        {u"PreviewOpen", &CtrlDataInfo::PreviewOpen},
        {u"PanelLeft", &CtrlDataInfo::PanelLeft},
        {u"PanelTop", &CtrlDataInfo::PanelTop},
    }};
};
