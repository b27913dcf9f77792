#pragma once

#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QStringList>

// "announce to-json FILEtp.csv": a route's announcements as the simulator reads them.
namespace AnnounceCommand {

inline constexpr ToolCommand Commands[] = {
    {u"announce to-json", u"FILEtp.csv", QT_TRANSLATE_NOOP("ToolCommand", "print a route's announcement file as JSON")},
};

// The arguments after "announce".
ToolResult run(const QStringList &arguments);

} // namespace AnnounceCommand
