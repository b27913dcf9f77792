#pragma once

#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QStringList>

// "gtfs list FEED" and "gtfs import FEED ...": a route of an open-data feed made into the
// simulator's fare, announcement and reading files.
namespace GtfsCommand {

inline constexpr ToolCommand Commands[] = {
    {u"gtfs list", u"FEED", QT_TRANSLATE_NOOP("ToolCommand", "print the stop patterns of a GTFS-JP feed, one line each")},
    {u"gtfs import",
     u"FEED (--trip TRIP_ID | --route ROUTE_ID [--direction D]) --route-number TEXT -o DIR"
     u" [--ticket-by stop|zone|stage]",
     QT_TRANSLATE_NOOP("ToolCommand", "write a route's fare, announcement and readings files")},
};

// The arguments after "gtfs".
ToolResult run(const QStringList &arguments);

} // namespace GtfsCommand
