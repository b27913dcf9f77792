#include "gtfs/gtfs_route_writer.h"

#include "announce/reading_dictionary.h"
#include "fare/route_data.h"
#include "fare/route_number.h"
#include "gtfs/readings_file_merge.h"
#include "lcd_display/english_names_file.h"
#include "platform/file_replacement.h"
#include "platform/folder_recovery.h"
#include "platform/input_file.h"
#include "platform/regular_file_reader.h"
#include "ride/trip_timetable_file.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <optional>

namespace GtfsRouteWriter {

namespace {

// A file of the folder's names as it is, empty when there is none yet.
std::optional<QByteArray> existingNames(const QString &path, QString *error)
{
    const RegularFileReader::Problem problem = RegularFileReader(path).problem();
    if (problem == RegularFileReader::Problem::Missing
        || problem == RegularFileReader::Problem::FolderMissing)
        return QByteArray();
    return readInputFile(path, ReadingDictionary::MaxFileBytes, QStringLiteral("4 MiB"), error);
}

} // namespace

QString fareFilePath(const QString &folder, const QString &routeNumber)
{
    return folder + u'/' + RouteData::routeFileNameOf(routeNumber) + u".hy3";
}

QString write(const GtfsRouteImport::Files &files, const QString &folder, const QString &routeNumber)
{
    if (!RouteNumber::isRouteNumber(routeNumber))
        return QCoreApplication::translate("GtfsRouteImport", "\"%1\" is not a route number the console can type").arg(routeNumber);
    // An import that died here is finished or undone first, so that the names merged below are
    // the folder's own.
    FolderRecovery::recover(folder);
    // Whatever can refuse the import does so before the first file is touched.
    const QString readingsPath = folder + u"/readings.csv";
    std::optional<QByteArray> readings;
    if (!files.readings.empty()) {
        QString error;
        const std::optional<QByteArray> existing = existingNames(readingsPath, &error);
        if (!existing)
            return error;
        readings = ReadingsFileMerge::merged(*existing, files.readings, &error);
        if (!readings)
            return QCoreApplication::translate("GtfsRouteImport", "cannot update %1: %2").arg(readingsPath, error);
    }
    const QString englishPath = folder + u'/' + EnglishNamesFile::FileName;
    std::optional<QByteArray> englishNames;
    if (!files.englishNames.empty()) {
        QString error;
        const std::optional<QByteArray> existing = existingNames(englishPath, &error);
        if (!existing)
            return error;
        englishNames = EnglishNamesFile::merged(*existing, files.englishNames, &error);
        if (!englishNames)
            return QCoreApplication::translate("GtfsRouteImport", "cannot update %1: %2").arg(englishPath, error);
    }

    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("GtfsRouteImport", "cannot make the folder %1").arg(folder);
    const QString base = folder + u'/' + RouteData::routeFileNameOf(routeNumber);
    // The fares, announcements, timetable, readings and English names of a route change
    // together or not at all.
    FileReplacement replacement;
    replacement.add(base + u".hy3", files.fareFile);
    replacement.add(base + u"tp.csv", files.announcements);
    if (!files.timetable.isEmpty())
        replacement.add(folder + u'/' + TripTimetableFile::fileNameOf(RouteData::routeFileNameOf(routeNumber)),
                        files.timetable);
    if (readings)
        replacement.add(readingsPath, *readings);
    if (englishNames)
        replacement.add(englishPath, *englishNames);
    return replacement.commit();
}

} // namespace GtfsRouteWriter
