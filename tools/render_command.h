#pragma once

#include "tools/tool_result.h"

#include <QStringList>
#include <QStringView>

// "render": the main window as the user sees it with a route set, as a PNG.
namespace RenderCommand {

constexpr QStringView Usage = u"unario-tool render --fare-folder DIR --route TEXT --section TEXT"
                              u" [--stop P] [--late-night] -o FILE.png [--scale N]";

ToolResult run(const QStringList &arguments);

} // namespace RenderCommand
