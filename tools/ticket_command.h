#pragma once

#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QStringList>

// "ticket": the ticket a plug-in draws for the values given, as a PNG of the preview's size, or
// with --info the plug-in's properties as the options show them, one per line.
namespace TicketCommand {

inline constexpr ToolCommand Command{u"ticket",
    u"PLUGIN.4SP (--info | --stop-name NAME --date TEXT --time TEXT --route"
    u" N --ticket N --stop N [--company I] -o FILE.png)",
    QT_TRANSLATE_NOOP("ToolCommand", "draw the ticket a plug-in prints, or print its properties")};

// The arguments after "ticket".
ToolResult run(const QStringList &arguments);

} // namespace TicketCommand
