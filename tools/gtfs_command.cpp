/*
 * Lists the trip patterns of a GTFS feed, or imports one of them as the files of a route. Both
 * actions read their arguments through CommandLine, where help or a misuse ends the command early,
 * and then open the feed through readFeed. An import goes on in a fixed order: choose a pattern,
 * build the files in memory, write them, report what was made. Each step runs only if the one
 * before gave no error, so a bad request or feed ends the command before the writer is called.
 */
#include "tools/gtfs_command.h"

#include "fare/route_number.h"
#include "gtfs/gtfs_feed.h"
#include "gtfs/gtfs_feed_files.h"
#include "gtfs/gtfs_route_import.h"
#include "gtfs/gtfs_route_writer.h"
#include "tools/command_line.h"
#include "tools/tool_dispatch.h"

#include <QMap>

#include <memory>
#include <variant>

using namespace Qt::StringLiterals;

namespace GtfsCommand {

namespace {

using TicketNumbering = GtfsRouteImport::TicketNumbering;

// Empty on failure, with the reason in error. The caller says whether fares are read: list has no
// use for them and skips them, while import needs them for the build.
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

// Prints one line per pattern with seven tab-separated columns: route, direction, short name, long
// name, headsign, number of stops and a trip that has the pattern. That last column can be passed
// to import as --trip.
ToolResult list(const QStringList &arguments)
{
    CommandLine line(Commands[0], u"FEED"_s, QCoreApplication::translate("CommandLine", "the feed: a .zip file or a folder"));
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    QString error;
    const std::optional<GtfsFeed> feed = readFeed(line.argument(), GtfsFeed::Fares::Skipped, &error);
    if (!feed)
        return ToolResult::failure(error);
    QString text;
    for (const GtfsPattern &pattern : feed->patterns()) {
        const GtfsFeed::Route route = feed->route(pattern.routeId);
        // The trip is dereferenced without a test: a pattern's tripId comes from the same feed and
        // is relied on to name one of its trips.
        const QStringList columns{pattern.routeId,
                                  pattern.direction,
                                  route.shortName,
                                  route.longName,
                                  feed->headsignOf(*feed->trip(pattern.tripId)),
                                  QString::number(pattern.stops.size()),
                                  pattern.tripId};
        QStringList shown;
        // Cleaning must come before the join, or the tabs between the columns would be replaced
        // too.
        for (const QString &column : columns)
            shown.append(oneColumn(column));
        text += shown.join(u'\t') + u'\n';
    }
    ToolResult result;
    result.output = text.toUtf8();
    return result;
}

// What import was asked to do, after checking. choosePattern goes by tripId first and turns to
// routeId and direction when tripId is empty. An absent direction means any direction, and an
// absent numbering is passed on to the build as such.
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

// The request read from the arguments, or what to give back at once: the help or the misuse.
std::variant<ImportRequest, ToolResult> readImport(const QStringList &arguments)
{
    CommandLine line(Commands[1], u"FEED"_s, QCoreApplication::translate("CommandLine", "the feed: a .zip file or a folder"));
    line.addOption({{u"trip"_s}, u"TRIP_ID"_s, QCoreApplication::translate("CommandLine", "import the stops of this trip")});
    line.addOption({{u"route"_s}, u"ROUTE_ID"_s, QCoreApplication::translate("CommandLine", "import the stops most trips of this route make")});
    line.addOption({{u"direction"_s}, u"D"_s, QCoreApplication::translate("CommandLine", "with --route: only its trips in this direction_id")});
    line.addOption({{u"route-number"_s}, u"TEXT"_s, QCoreApplication::translate("CommandLine", "the route's number as the console types it"), true});
    line.addOption({{u"o"_s}, u"DIR"_s, QCoreApplication::translate("CommandLine", "the folder to write the files into"), true});
    line.addOption({{u"ticket-by"_s}, u"stop|zone|stage"_s, QCoreApplication::translate("CommandLine", "what a ticket number stands for")});
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    ImportRequest request;
    request.feed = line.argument();
    request.tripId = line.value(u"trip"_s).value_or(QString());
    request.routeId = line.value(u"route"_s).value_or(QString());
    request.direction = line.value(u"direction"_s);
    // Dereferenced without a test because the option was added as required, so read has already
    // given back a misuse if it is absent. The same holds for the folder.
    request.routeNumber = *line.value(u"route-number"_s);
    request.folder = *line.value(u"o"_s);
    static const QMap<QString, TicketNumbering> numberings{{u"stop"_s, TicketNumbering::ByStop},
                                                           {u"zone"_s, TicketNumbering::ByZone},
                                                           {u"stage"_s, TicketNumbering::ByStage}};
    if (const std::optional<QString> numbering = line.value(u"ticket-by"_s)) {
        if (!numberings.contains(*numbering))
            return line.misuse(QCoreApplication::translate("GtfsCommand", "unknown --ticket-by \"%1\"; it must be stop, zone or stage").arg(*numbering));
        request.numbering = numberings.value(*numbering);
    }
    // The two are equal when both are given and when neither is, so one comparison refuses both
    // cases and lets exactly one through.
    if (line.isSet(u"trip"_s) == line.isSet(u"route"_s))
        return line.misuse(QCoreApplication::translate("GtfsCommand", "gtfs import needs either --trip or --route"));
    // A trip already has its direction, so with --trip the option would have no effect; it is
    // refused rather than ignored.
    if (request.direction && !line.isSet(u"route"_s))
        return line.misuse(QCoreApplication::translate("GtfsCommand", "--direction goes with --route"));
    if (!RouteNumber::isRouteNumber(*request.routeNumber))
        return line.misuse(QCoreApplication::translate("GtfsCommand", "--route-number \"%1\" is not a route number the console can type: 1 to %2 digits, not all 0")
                               .arg(*request.routeNumber)
                               .arg(RouteNumber::MaxDigits));
    // A required option can still be given an empty value, as in -o "". That is answered with the
    // same words as leaving it out.
    if (request.folder.isEmpty())
        return line.misuse(line.needs(u"o"_s));
    return request;
}

// The pattern of the trip, or the one of the route (in the direction) most trips have.
std::optional<GtfsPattern> choosePattern(const GtfsFeed &feed, const ImportRequest &request,
                                         QString *error)
{
    // Kept in a local for the whole function because best points into it; the result is returned
    // as a copy, so nothing refers to the list afterwards.
    const std::vector<GtfsPattern> patterns = feed.patterns();
    if (!request.tripId.isEmpty()) {
        const GtfsFeed::Trip *trip = feed.trip(request.tripId);
        if (!trip) {
            *error = QCoreApplication::translate("GtfsCommand", "the feed has no trip \"%1\"").arg(request.tripId);
            return std::nullopt;
        }
        // A trip can be known to the feed and still have no stops, which would give a route
        // without any. It gets its own message, apart from that of an unknown trip.
        if (trip->stops.empty()) {
            *error = QCoreApplication::translate("GtfsCommand", "trip \"%1\" has no stops in stop_times.txt").arg(request.tripId);
            return std::nullopt;
        }
        // Made from the trip itself and not looked up among the patterns, so the stops are exactly
        // those of the trip asked for. The count is 1 as it stands for this trip alone.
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
        // The test is on whether a direction was given, not on its text: --direction "" matches
        // only patterns whose direction is empty, while leaving the option out lets all directions
        // of the route compete.
        if (pattern.routeId != request.routeId
            || (request.direction && pattern.direction != *request.direction))
            continue;
        // Equal counts are settled by the smaller trip id, so the choice does not depend on the
        // order of the patterns. With counts 5, 8 and 8 and the ids "a", "t9" and "t10", the last
        // wins: ids compare as text, and "t10" sorts before "t9".
        if (!best || pattern.tripCount > best->tripCount
            || (pattern.tripCount == best->tripCount && pattern.tripId < best->tripId))
            best = &pattern;
    }
    if (!best) {
        *error = request.direction
            ? QCoreApplication::translate("GtfsCommand", "the feed has no trip of route \"%1\" in direction \"%2\"").arg(request.routeId, *request.direction)
            : QCoreApplication::translate("GtfsCommand", "the feed has no trip of route \"%1\"").arg(request.routeId);
        return std::nullopt;
    }
    return *best;
}

ToolResult import(const QStringList &arguments)
{
    std::variant<ImportRequest, ToolResult> read = readImport(arguments);
    if (ToolResult *done = std::get_if<ToolResult>(&read))
        return *done;
    // Points into read, which is a local of this function and so lives until the end of it.
    const ImportRequest *request = &std::get<ImportRequest>(read);
    QString error;
    const std::optional<GtfsFeed> feed = readFeed(request->feed, GtfsFeed::Fares::Read, &error);
    if (!feed)
        return ToolResult::failure(error);
    const std::optional<GtfsPattern> pattern = choosePattern(*feed, *request, &error);
    if (!pattern)
        return ToolResult::failure(error);
    // The build reports trouble through files.error, not through the error string the earlier
    // steps share, so it is that field which has to be tested before the files are used.
    const GtfsRouteImport::Files files
        = GtfsRouteImport::build(*feed, *pattern, request->numbering);
    if (!files.error.isEmpty())
        return ToolResult::failure(files.error);

    if (const QString failure = GtfsRouteWriter::write(files, request->folder, *request->routeNumber);
        !failure.isEmpty())
        return ToolResult::failure(failure);

    // The reverse of the table in readImport. It is looked up with files.numbering and not with
    // the request's, which may be empty; a new TicketNumbering has to be added to both tables, or
    // its name prints as nothing.
    static const QMap<TicketNumbering, QString> numberingNames{
        {TicketNumbering::ByStop, u"stop"_s},
        {TicketNumbering::ByZone, u"zone"_s},
        {TicketNumbering::ByStage, u"stage"_s}};
    ToolResult result;
    result.warnings = files.warnings;
    // One line such as "trip T1 of route R1: 12 stops, 5 ticket numbers by zone, 12 readings",
    // with the English names added only when there are some. The trip is named because with
    // --route the user did not choose it.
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
    // The positions in Commands matter: list and readImport take their usage from Commands[0] and
    // Commands[1] too, so a change of order there has to be followed in all three places.
    const ToolAction actions[] = {{Commands[0], list}, {Commands[1], import}};
    return runAction(u"gtfs", actions, arguments);
}

} // namespace GtfsCommand
