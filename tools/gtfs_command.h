#pragma once

#include "tools/tool_result.h"

#include <QStringList>
#include <QStringView>

// "gtfs list FEED" and "gtfs import FEED ...": a route of an open-data feed made into the
// simulator's fare, announcement and reading files.
namespace GtfsCommand {

constexpr QStringView Usage
    = u"unario-tool gtfs list FEED | unario-tool gtfs import FEED (--trip TRIP_ID | --route"
      u" ROUTE_ID [--direction D]) --route-number TEXT -o DIR [--ticket-by stop|zone|stage]";

// The arguments after "gtfs".
ToolResult run(const QStringList &arguments);

} // namespace GtfsCommand
