#include "tools/gtfs_command.h"

#include "console/keypad_entry.h"
#include "tools/gtfs_feed.h"
#include "tools/gtfs_feed_files.h"
#include "tools/gtfs_route_import.h"
#include "tools/gtfs_route_writer.h"

#include <QMap>

#include <memory>

using namespace Qt::StringLiterals;

namespace GtfsCommand {

namespace {

using TicketNumbering = GtfsRouteImport::TicketNumbering;

ToolResult usageError(const QString &problem)
{
    return ToolResult::failure(problem + u"; usage: " + Usage);
}

std::optional<GtfsFeed> readFeed(const QString &path, GtfsFeed::Fares fares, QString *error)
{
    const std::unique_ptr<GtfsFeedFiles> files = GtfsFeedFiles::open(path, error);
    if (!files)
        return std::nullopt;
    return GtfsFeed::read(*files, fares, error);
}

// A tab or a line end inside a value would break the line into columns that are not there.
QString oneColumn(QString text)
{
    text.replace(u'\t', u' ');
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

ToolResult list(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usageError(arguments.isEmpty() ? QStringLiteral("list needs FEED")
                                              : QStringLiteral("list takes one feed"));
    QString error;
    const std::optional<GtfsFeed> feed = readFeed(arguments.front(), GtfsFeed::Fares::Skipped, &error);
    if (!feed)
        return ToolResult::failure(error);
    QString text;
    for (const GtfsPattern &pattern : feed->patterns()) {
        const GtfsFeed::Route route = feed->route(pattern.routeId);
        const QStringList columns{pattern.routeId,
                                  pattern.direction,
                                  route.shortName,
                                  route.longName,
                                  feed->headsignOf(*feed->trip(pattern.tripId)),
                                  QString::number(pattern.stops.size()),
                                  pattern.tripId};
        QStringList shown;
        for (const QString &column : columns)
            shown.append(oneColumn(column));
        text += shown.join(u'\t') + u'\n';
    }
    ToolResult result;
    result.output = text.toUtf8();
    return result;
}

struct ImportRequest
{
    QString feed;
    QString tripId;
    QString routeId;
    std::optional<QString> direction;
    std::optional<QString> routeNumber;
    QString folder;
    std::optional<TicketNumbering> numbering;
};

// The parsed request, or the usage error in *error.
std::optional<ImportRequest> parseImport(const QStringList &arguments, QString *error)
{
    ImportRequest request;
    const QStringList valued{u"--trip"_s, u"--route"_s, u"--direction"_s, u"--route-number"_s,
                             u"-o"_s, u"--ticket-by"_s};
    QStringList given;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!valued.contains(argument)) {
            if (argument.startsWith(u'-') && argument.size() > 1) {
                *error = u"unknown option \"" + argument + u'"';
                return std::nullopt;
            }
            if (!request.feed.isEmpty()) {
                *error = QStringLiteral("import takes one feed");
                return std::nullopt;
            }
            request.feed = argument;
            continue;
        }
        if (i + 1 == arguments.size()) {
            *error = argument + u" needs a value";
            return std::nullopt;
        }
        if (given.contains(argument)) {
            *error = argument + u" is given twice";
            return std::nullopt;
        }
        given.append(argument);
        const QString &value = arguments.at(++i);
        if (argument == u"--trip")
            request.tripId = value;
        else if (argument == u"--route")
            request.routeId = value;
        else if (argument == u"--direction")
            request.direction = value;
        else if (argument == u"--route-number")
            request.routeNumber = value;
        else if (argument == u"-o")
            request.folder = value;
        else if (value == u"stop")
            request.numbering = TicketNumbering::ByStop;
        else if (value == u"zone")
            request.numbering = TicketNumbering::ByZone;
        else if (value == u"stage")
            request.numbering = TicketNumbering::ByStage;
        else {
            *error = u"unknown --ticket-by \"" + value + u"\"; it must be stop, zone or stage";
            return std::nullopt;
        }
    }
    if (request.feed.isEmpty())
        *error = QStringLiteral("import needs FEED");
    else if (given.contains(u"--trip"_s) == given.contains(u"--route"_s))
        *error = QStringLiteral("import needs either --trip or --route");
    else if (request.direction && !given.contains(u"--route"_s))
        *error = QStringLiteral("--direction goes with --route");
    else if (!request.routeNumber)
        *error = QStringLiteral("import needs --route-number TEXT");
    else if (!GtfsRouteWriter::isRouteNumber(*request.routeNumber))
        *error = u"--route-number \"" + *request.routeNumber
            + u"\" is not a route number the console can type: 1 to "
            + QString::number(KeypadEntry::RouteLimit) + u" digits, not all 0";
    else if (request.folder.isEmpty())
        *error = QStringLiteral("import needs -o DIR");
    if (!error->isEmpty())
        return std::nullopt;
    return request;
}

// The pattern of the trip, or the one of the route (in the direction) most trips have.
std::optional<GtfsPattern> choosePattern(const GtfsFeed &feed, const ImportRequest &request,
                                         QString *error)
{
    const std::vector<GtfsPattern> patterns = feed.patterns();
    if (!request.tripId.isEmpty()) {
        const GtfsFeed::Trip *trip = feed.trip(request.tripId);
        if (!trip) {
            *error = u"the feed has no trip \"" + request.tripId + u'"';
            return std::nullopt;
        }
        if (trip->stops.empty()) {
            *error = u"trip \"" + request.tripId + u"\" has no stops in stop_times.txt";
            return std::nullopt;
        }
        GtfsPattern pattern;
        pattern.routeId = trip->routeId;
        pattern.direction = trip->direction;
        pattern.tripId = trip->id;
        pattern.tripCount = 1;
        pattern.stops = trip->stops;
        return pattern;
    }
    const GtfsPattern *best = nullptr;
    for (const GtfsPattern &pattern : patterns) {
        if (pattern.routeId != request.routeId
            || (request.direction && pattern.direction != *request.direction))
            continue;
        if (!best || pattern.tripCount > best->tripCount
            || (pattern.tripCount == best->tripCount && pattern.tripId < best->tripId))
            best = &pattern;
    }
    if (!best) {
        *error = u"the feed has no trip of route \"" + request.routeId + u'"'
            + (request.direction ? u" in direction \"" + *request.direction + u'"' : QString());
        return std::nullopt;
    }
    return *best;
}

ToolResult import(const QStringList &arguments)
{
    QString error;
    const std::optional<ImportRequest> request = parseImport(arguments, &error);
    if (!request)
        return usageError(error);
    const std::optional<GtfsFeed> feed = readFeed(request->feed, GtfsFeed::Fares::Read, &error);
    if (!feed)
        return ToolResult::failure(error);
    const std::optional<GtfsPattern> pattern = choosePattern(*feed, *request, &error);
    if (!pattern)
        return ToolResult::failure(error);
    const GtfsRouteImport::Files files
        = GtfsRouteImport::build(*feed, *pattern, request->numbering);
    if (!files.error.isEmpty())
        return ToolResult::failure(files.error);

    if (const QString failure = GtfsRouteWriter::write(files, request->folder, *request->routeNumber);
        !failure.isEmpty())
        return ToolResult::failure(failure);

    static const QMap<TicketNumbering, QString> numberingNames{
        {TicketNumbering::ByStop, u"stop"_s},
        {TicketNumbering::ByZone, u"zone"_s},
        {TicketNumbering::ByStage, u"stage"_s}};
    ToolResult result;
    result.warnings = files.warnings;
    result.output = QString(u"trip " + pattern->tripId + u" of route " + pattern->routeId + u": "
                            + QString::number(pattern->stops.size()) + u" stops, "
                            + QString::number(files.ticketCount) + u" ticket numbers by "
                            + numberingNames.value(files.numbering) + u", "
                            + QString::number(files.readings.size()) + u" readings"
                            + (files.englishNames.empty()
                                   ? QString()
                                   : u", " + QString::number(files.englishNames.size()) + u" English names")
                            + u'\n')
                        .toUtf8();
    return result;
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("gtfs needs list or import"));
    const QString &action = arguments.front();
    if (action == u"list")
        return list(arguments.mid(1));
    if (action == u"import")
        return import(arguments.mid(1));
    return usageError(u"gtfs has no action \"" + action + u'"');
}

} // namespace GtfsCommand
