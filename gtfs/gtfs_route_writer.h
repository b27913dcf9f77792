#pragma once

#include "gtfs/gtfs_route_import.h"

#include <QString>

// The files of an imported route put into a fare folder together or not at all: the fare file,
// the announcement file and the timetable under the route's number, its readings merged into
// the folder's readings.csv and its English names into english_names.csv. The tool and the
// simulator's import window write through this.
namespace GtfsRouteWriter {

// The fare file the console reads for routeNumber from folder.
QString fareFilePath(const QString &folder, const QString &routeNumber);

// Empty when all are written; else why not, and then no file of the folder changed.
QString write(const GtfsRouteImport::Files &files, const QString &folder, const QString &routeNumber);

} // namespace GtfsRouteWriter
