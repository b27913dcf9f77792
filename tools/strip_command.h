#pragma once

#include "tools/tool_result.h"

#include <QStringList>
#include <QStringView>

// "strip TEXT [--mode N] [--font-mode N] [--bold] (--ascii | -o FILE.png)": the stop-name
// strip's name picture after showName on a fresh strip, before any scroll.
namespace StripCommand {

constexpr QStringView Usage = u"unario-tool strip TEXT [--mode N] [--font-mode N] [--bold]"
                              u" (--ascii | -o FILE.png)";

// The arguments after "strip".
ToolResult run(const QStringList &arguments);

} // namespace StripCommand
