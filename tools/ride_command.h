#pragma once

#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QStringList>

// "ride": a trip of a route run by itself without windows, one line per event.
namespace RideCommand {

inline constexpr ToolCommand Commands[] = {
    {u"ride",
     u"--fare-folder DIR --route N [--trip ID] [--speed X] [--between SECONDS] [--dwell SECONDS] [--json]",
     QT_TRANSLATE_NOOP("ToolCommand", "run a trip by itself and print its events")},
};

// The arguments after "ride".
ToolResult run(const QStringList &arguments);

} // namespace RideCommand
