#pragma once

#include "tools/tool_result.h"

#include <QStringList>
#include <QStringView>

// "render": a window as the user sees it with a route set, as a PNG: the main window, the
// console, the options at one of their pages, or the LCD's screens.
namespace RenderCommand {

constexpr QStringView Usage = u"unario-tool render --fare-folder DIR --route TEXT --section TEXT"
                              u" [--stop P] [--late-night] [--settings FILE.in4]"
                              u" [--window panel|console | --options-page N] -o FILE.png [--scale N]"
                              u" [--display panel|lcd [--page N] [--name-turn N] [--lcd-style white|black]"
                              u" [--child-fares] [--screens 1|2] [--width PX]]";

ToolResult run(const QStringList &arguments);

} // namespace RenderCommand
