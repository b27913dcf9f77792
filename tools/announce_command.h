#pragma once

#include "tools/tool_result.h"

#include <QStringList>
#include <QStringView>

// "announce to-json FILEtp.csv": a route's announcements as the simulator reads them.
namespace AnnounceCommand {

constexpr QStringView Usage = u"unario-tool announce to-json FILEtp.csv";

// The arguments after "announce".
ToolResult run(const QStringList &arguments);

} // namespace AnnounceCommand
