#pragma once

#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QStringList>

// "render": a window as the user sees it with a route set, as a PNG: the main window, the
// console, the options at one of their pages, or the LCD's screens.
namespace RenderCommand {

inline constexpr ToolCommand Command{u"render",
    u"--fare-folder DIR --route TEXT --section TEXT [--stop P]"
    u" [--late-night] [--settings FILE.in4] [--window panel|console |"
    u" --options-page N] -o FILE.png [--scale N]"
    u" [--display panel|lcd [--page N] [--name-turn N] [--lcd-style white|black]"
    u" [--child-fares] [--screens 1|2] [--width PX]]",
    QT_TRANSLATE_NOOP("ToolCommand", "save a window with a route set as on the console, as a PNG")};

ToolResult run(const QStringList &arguments);

} // namespace RenderCommand
