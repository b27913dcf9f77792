/*
 * Runs one trip of a route and gives its events as lines of text or JSON. The options are checked
 * first, then the route is loaded, the setup filled from it and the ride made; each of these steps
 * needs the one before and ends the run with its own error. Without a speed the events are taken
 * in one go and returned as the result's output. With a speed a clock drives the ride, and the
 * lines go straight to standard output while the event loop runs.
 */
#include "tools/ride_command.h"

#include "announce/romanization.h"
#include "fare/route_number.h"
#include "ride/ride.h"
#include "ride/ride_clock.h"
#include "ride/ride_event_line.h"
#include "ride/ride_route.h"
#include "ride/trip_timetable_file.h"
#include "tools/command_line.h"

#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace RideCommand {

namespace {

// A fixed time between stops or at them: a day at most.
constexpr int MaxSeconds = 86400;

// Both ends count: "0" and "86400" are taken, while "-1", "86401", "1.5" and empty text give
// nullopt, which the caller reports as misuse.
std::optional<int> secondsIn(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > MaxSeconds)
        return std::nullopt;
    return value;
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    CommandLine line(Commands[0]);
    line.addOption({{u"fare-folder"_s}, u"DIR"_s, QCoreApplication::translate("CommandLine", "the folder of the route's files"), true});
    line.addOption({{u"route"_s}, u"N"_s, QCoreApplication::translate("CommandLine", "the route's number as the console types it"), true});
    line.addOption({{u"trip"_s}, u"ID"_s, QCoreApplication::translate("CommandLine", "the trip of the route's timetable; else its first")});
    line.addOption({{u"speed"_s}, u"X"_s, QCoreApplication::translate("CommandLine", "pace it in real time, X times as fast: 1, 2, 5, 10, 30, 60")});
    line.addOption({{u"between"_s}, u"SECONDS"_s, QCoreApplication::translate("CommandLine", "without a timetable: from stop to stop (90)")});
    line.addOption({{u"dwell"_s}, u"SECONDS"_s, QCoreApplication::translate("CommandLine", "without a timetable: at each stop (20)")});
    line.addOption({{u"macrons"_s}, {}, QCoreApplication::translate("CommandLine", "long vowels of names in Latin letters with macrons (ō)")});
    line.addOption({{u"json"_s}, {}, QCoreApplication::translate("CommandLine", "one JSON object per event")});
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    // Dereferenced without a test, which holds because the option is added as required and read
    // has already ended the run on a bad command line.
    const QString routeNumber = *line.value(u"route"_s);
    if (!RouteNumber::isRouteNumber(routeNumber))
        return line.misuse(QCoreApplication::translate("RideCommand", "--route \"%1\" is not a route number the console can type: 1 to %2 digits, not all 0")
                               .arg(routeNumber)
                               .arg(RouteNumber::MaxDigits));
    // Stays empty when --speed is not given, and that is what later chooses between printing at
    // once and pacing.
    std::optional<int> speed;
    if (const std::optional<QString> text = line.value(u"speed"_s)) {
        bool ok = false;
        speed = text->toInt(&ok);
        // A number alone is not enough: "3" parses but is not among the clock's speeds, so it is
        // refused like "abc".
        if (!ok || std::find(RideClock::Speeds.begin(), RideClock::Speeds.end(), *speed) == RideClock::Speeds.end())
            return line.misuse(QCoreApplication::translate("RideCommand", "--speed \"%1\" is none of 1, 2, 5, 10, 30, 60").arg(*text));
    }
    Ride::Setup setup;
    // An option left out keeps the default that Ride::Setup brings.
    for (const QString &name : {u"between"_s, u"dwell"_s}) {
        const std::optional<QString> text = line.value(name);
        if (!text)
            continue;
        const std::optional<int> seconds = secondsIn(*text);
        if (!seconds)
            return line.misuse(QCoreApplication::translate("RideCommand", "--%1 \"%2\" is not a number of seconds from 0 to %3")
                                   .arg(name, *text)
                                   .arg(MaxSeconds));
        (name == u"between" ? setup.timing.secondsBetweenStops : setup.timing.dwellSeconds) = *seconds;
    }

    QString error;
    // The choice between macrons and plain vowels is captured once, so the loader can romanize
    // each reading without knowing the command line.
    std::optional<RideRoute> route
        = RideRoute::load(*line.value(u"fare-folder"_s), routeNumber,
                          [longVowels = line.isSet(u"macrons"_s) ? Romanization::LongVowels::Macrons
                                                                  : Romanization::LongVowels::Plain](
                              const QString &reading) { return Romanization::stopName(reading, longVowels); },
                          &error);
    if (!route)
        return ToolResult::failure(error);
    ToolResult result;
    // Copied before the two ways part, so both return the warnings; a paced ride returns them
    // after its last line.
    result.warnings = route->warnings;
    if (!route->fillSetup(setup, line.value(u"trip"_s), routeNumber, &error))
        return ToolResult::failure(error);
    // The setup is moved from here and must not be read afterwards.
    std::optional<Ride> ride = Ride::make(std::move(setup), &error);
    if (!ride)
        return ToolResult::failure(error);
    const bool json = line.isSet(u"json"_s);
    if (!speed) {
        for (const RideEvent &event : ride->takeAll())
            result.output += RideEventLine::of(event, *ride, json);
        return result;
    }
    // Paced, each line goes out when its event comes.
    RideClock clock(*ride);
    clock.setSpeed(*speed);
    // The handler holds the ride, the clock's own subject, by reference; both live until run
    // returns, past the end of the event loop.
    QObject::connect(&clock, &RideClock::rideEvent, [&](const RideEvent &event) {
        const QByteArray text = RideEventLine::of(event, *ride, json);
        std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
        // Without the flush, lines sent to a pipe or file would sit in the buffer and lose their
        // pace.
        std::fflush(stdout);
    });
    // Queued, because a quit called before exec has no effect; a queued one waits for the loop to
    // start.
    QObject::connect(&clock, &RideClock::ended, QCoreApplication::instance(), &QCoreApplication::quit,
                     Qt::QueuedConnection);
    clock.start();
    // A ride that is already over after start must not enter the loop.
    if (clock.running())
        QCoreApplication::exec();
    return result;
}

} // namespace RideCommand
