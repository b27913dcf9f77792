#pragma once

#include "tools/tool_result.h"

#include <QStringList>
#include <QStringView>

// "ticket": the ticket a plug-in draws for the values given, as a PNG of the preview's size, or
// with --info the plug-in's properties as the options show them, one per line.
namespace TicketCommand {

constexpr QStringView Usage = u"unario-tool ticket PLUGIN.4SP (--info | --stop-name NAME --date TEXT"
                              u" --time TEXT --route N --ticket N --stop N [--company I] -o FILE.png)";

// The arguments after "ticket".
ToolResult run(const QStringList &arguments);

} // namespace TicketCommand
