#pragma once

#include <QtGlobal>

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
};
