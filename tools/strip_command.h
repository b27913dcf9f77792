#pragma once

#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QStringList>

// "strip TEXT [--mode N] [--font-mode N] [--bold] (--ascii | -o FILE.png)": the stop-name
// strip's name picture after showName on a fresh strip, before any scroll.
namespace StripCommand {

inline constexpr ToolCommand Command{u"strip",
    u"TEXT [--mode N] [--font-mode N] [--bold] (--ascii | -o FILE.png)",
    QT_TRANSLATE_NOOP("ToolCommand", "show how a stop name comes out on the dot-matrix strip")};

// The arguments after "strip".
ToolResult run(const QStringList &arguments);

} // namespace StripCommand
