/*
 * Checks a ride as a sequence of timed events, made from a list of stops and either a trip's
 * timetable or fixed times. Each test fills a setup, makes the ride, takes its events up to a
 * moment or to the end, and mostly compares them as text lines. Events once taken are not given
 * again, so a test that acts midway first takes what lies before that moment. Ride times are in
 * milliseconds, timetable times and timing in seconds; stops count from 0 in the code and from 1
 * in the lines.
 */
#include "ride_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Turns seconds into the milliseconds that startTime, takeEventsUntil, requestStop and stepTo work
// in.
constexpr qint64 Second = 1000;

// Makes a trip "T" with one call per pair of arrival and departure. An empty text becomes -1,
// which stands for no time; other texts must be valid times, as the parsed value is used
// unchecked.
TripTimetable::Trip tripOf(const std::vector<std::pair<QString, QString>> &times)
{
    TripTimetable::Trip trip;
    trip.id = u"T"_s;
    for (const auto &[arrival, departure] : times)
        trip.calls.push_back({arrival.isEmpty() ? -1 : *TripTimetableFile::parseTime(arrival),
                              departure.isEmpty() ? -1 : *TripTimetableFile::parseTime(departure)});
    return trip;
}

struct TimedCase
{
    const char *name;
    // Arrival and departure of each stop; the number of pairs also sets the length of the route.
    std::vector<std::pair<QString, QString>> times;
    // How long before an arrival the approach is told; the cases with 0 have no approach at all.
    int approachSeconds;
    QStringList events;
};

class RideOfTrip : public ::testing::TestWithParam<TimedCase>
{
};

TEST_P(RideOfTrip, GivesItsEventsInOrder)
{
    const TimedCase &c = GetParam();
    const TripTimetable::Trip trip = tripOf(c.times);
    Ride::Setup setup;
    setup.stops = lettersRoute(static_cast<int>(c.times.size()));
    // The setup takes only the address, so the trip is kept in a local that outlives the ride.
    setup.trip = &trip;
    setup.timing.approachSeconds = c.approachSeconds;
    // Does not shift a ride with a timetable: its events come at the trip's own times.
    setup.startTime = 0;
    Ride ride = makeRide(std::move(setup));
    EXPECT_EQ(told(ride.takeAll()), c.events);
    EXPECT_TRUE(ride.ended());
    // The display ends on the last stop, whose index is one less than the number of stops.
    EXPECT_EQ(ride.shownStop(), static_cast<int>(c.times.size()) - 1);
}

// In "PastMidnight" the hours run on past 24, and the first stop's arrival at 23:58:00 gives no
// event. In "ShortLegHasNoApproach" the first leg lasts 30 s, just the lead, and has no approach;
// the second runs from 07:00:40 to 07:01:11, 31 s, so its approach comes at 07:00:41. In
// "UntimedStopBetween" the middle stop gets half of the four minutes, 08:02:00, for both arrival
// and departure.
INSTANTIATE_TEST_SUITE_P(
    Timetables, RideOfTrip,
    ::testing::Values(
        TimedCase{"PastMidnight",
                  {{u"23:58:00"_s, u"23:59:00"_s}, {u"24:01:00"_s, u"24:01:30"_s}, {u"25:10:00"_s, u""_s}},
                  30,
                  {u"23:59:00 departure 1"_s, u"24:00:30 approach 2"_s, u"24:01:00 arrival 2"_s,
                   u"24:01:30 departure 2"_s, u"25:09:30 approach 3"_s, u"25:10:00 last 3"_s,
                   u"25:10:00 end 3"_s}},
        // Arrival and departure at once: the doors open and close in the same second.
        TimedCase{"DwellOfZero",
                  {{u""_s, u"07:00:00"_s}, {u"07:02:00"_s, u"07:02:00"_s}, {u"07:04:00"_s, u""_s}},
                  0,
                  {u"07:00:00 departure 1"_s, u"07:02:00 arrival 2"_s, u"07:02:00 departure 2"_s,
                   u"07:04:00 last 3"_s, u"07:04:00 end 3"_s}},
        // A leg no longer than the approach's lead has no "まもなく".
        TimedCase{"ShortLegHasNoApproach",
                  {{u"07:00:00"_s, u"07:00:00"_s}, {u"07:00:30"_s, u"07:00:40"_s}, {u"07:01:11"_s, u""_s}},
                  30,
                  {u"07:00:00 departure 1"_s, u"07:00:30 arrival 2"_s, u"07:00:40 departure 2"_s,
                   u"07:00:41 approach 3"_s, u"07:01:11 last 3"_s, u"07:01:11 end 3"_s}},
        // A stop the feed gives no time passes at an even share between its timed neighbours.
        TimedCase{"UntimedStopBetween",
                  {{u""_s, u"08:00:00"_s}, {u""_s, u""_s}, {u"08:04:00"_s, u"08:04:00"_s}},
                  0,
                  {u"08:00:00 departure 1"_s, u"08:02:00 arrival 2"_s, u"08:02:00 departure 2"_s,
                   u"08:04:00 last 3"_s, u"08:04:00 end 3"_s}},
        // Two stops: the first is left, the second is the last.
        TimedCase{"FirstAndLastOnly",
                  {{u""_s, u"06:00:00"_s}, {u"06:05:00"_s, u""_s}},
                  60,
                  {u"06:00:00 departure 1"_s, u"06:04:00 approach 2"_s, u"06:05:00 last 2"_s,
                   u"06:05:00 end 2"_s}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Ride, WithoutATimetableKeepsTheFixedTimes)
{
    Ride::Setup setup;
    setup.stops = lettersRoute(3);
    // Seconds between stops, at a stop, and of the approach's lead. From 09:00:00 the arrival is
    // 90 s later at 09:01:30, the approach 30 s before that at 09:01:00, and the next departure 20
    // s after the arrival at 09:01:50.
    setup.timing = {90, 20, 30};
    setup.startTime = 9 * 3600 * Second;
    Ride ride = makeRide(std::move(setup));
    EXPECT_EQ(told(ride.takeAll()),
              (QStringList{u"09:00:00 departure 1"_s, u"09:01:00 approach 2"_s, u"09:01:30 arrival 2"_s,
                           u"09:01:50 departure 2"_s, u"09:02:50 approach 3"_s, u"09:03:20 last 3"_s,
                           u"09:03:20 end 3"_s}));
}

TEST(Ride, DepartureAnnouncesTheNextStopAndMovesTheDisplay)
{
    Ride::Setup setup;
    setup.stops = lettersRoute(3);
    Ride ride = makeRide(std::move(setup));
    // The moment given is included: the departure at 0 is already among the events.
    const std::vector<RideEvent> first = ride.takeEventsUntil(0);
    ASSERT_EQ(first.size(), 1u);
    // The bus leaves stop 0, but the display already shows the stop it is heading for.
    EXPECT_EQ(first[0].shownStop, 1);
    EXPECT_EQ(first[0].japanese, QStringList{u"次は、Bです。"_s});
    EXPECT_EQ(first[0].english, u"The next stop is BB."_s);
    const std::vector<RideEvent> rest = ride.takeAll();
    // The last stop is the second event from the end, as the end itself follows it.
    EXPECT_EQ(rest[rest.size() - 2].japanese, QStringList{u"終点、Cです。"_s});
    EXPECT_EQ(rest[rest.size() - 2].english, u"This is the last stop, CC."_s);
}

// The route's own announcements come first; the flags group them by the step they go with.
TEST(Ride, TheAnnouncementFileSpeaksWhereItHasEntries)
{
    Ride::Setup setup;
    setup.stops = lettersRoute(4);
    // Entries 1 and 2 go with the first departure and entry 3 with the second. None is left for
    // the third, which falls back on the built-in wording.
    setup.announcements = {{u"このバスは、D行きです。"_s, 0, 0}, {u"次は、B。"_s, 1, 1}, {u"次は、C。"_s, 1, 2}};
    Ride ride = makeRide(std::move(setup));
    std::vector<RideEvent> departures;
    for (const RideEvent &event : ride.takeAll()) {
        if (event.kind == RideEvent::Kind::Departure)
            departures.push_back(event);
    }
    ASSERT_EQ(departures.size(), 3u);
    EXPECT_EQ(departures[0].japanese, (QStringList{u"このバスは、D行きです。"_s, u"次は、B。"_s}));
    EXPECT_EQ(departures[0].announcementEntries, (std::vector<int>{1, 2}));
    EXPECT_EQ(departures[1].japanese, QStringList{u"次は、C。"_s});
    EXPECT_EQ(departures[2].japanese, QStringList{u"次は、Dです。"_s});
    // An empty list tells that the text did not come from the route's announcements.
    EXPECT_TRUE(departures[2].announcementEntries.empty());
}

struct RequestCase
{
    const char *name;
    qint64 pressedAt; // seconds after the start
    QStringList events;
};

class StopRequest : public ::testing::TestWithParam<RequestCase>
{
};

// Fixed times: departure 0, approach 60, arrival 90, departure 110.
TEST_P(StopRequest, LightsUntilTheNextArrival)
{
    Ride::Setup setup;
    setup.stops = lettersRoute(3);
    Ride ride = makeRide(std::move(setup));
    // Stops one millisecond short of the press, so that the ride has given what comes before it
    // and nothing later.
    std::vector<RideEvent> events = ride.takeEventsUntil(GetParam().pressedAt * Second - 1);
    EXPECT_TRUE(ride.requestStop(GetParam().pressedAt * Second));
    // A second press is turned down and adds no event; the expected lines hold just one request.
    EXPECT_FALSE(ride.requestStop(GetParam().pressedAt * Second)) << "the lamp is lit already";
    // The request comes out here, in its place among the remaining events.
    for (RideEvent &event : ride.takeAll())
        events.push_back(std::move(event));
    EXPECT_EQ(told(events), GetParam().events);
    for (const RideEvent &event : events) {
        if (event.kind == RideEvent::Kind::Arrival) {
            EXPECT_TRUE(event.stopRequested);
        }
        if (event.kind == RideEvent::Kind::LastStop) {
            EXPECT_FALSE(event.stopRequested) << "cleared at the stop before";
        }
    }
}

// The request carries the number of the stop ahead, 2, whether it comes before or after the
// approach. An early request does not take the place of the approach, which is still told at
// 00:01:00.
INSTANTIATE_TEST_SUITE_P(
    Moments, StopRequest,
    ::testing::Values(
        RequestCase{"BeforeTheApproach", 30,
                    {u"00:00:00 departure 1"_s, u"00:00:30 request 2"_s, u"00:01:00 approach 2"_s,
                     u"00:01:30 arrival 2"_s, u"00:01:50 departure 2"_s, u"00:02:50 approach 3"_s,
                     u"00:03:20 last 3"_s, u"00:03:20 end 3"_s}},
        RequestCase{"AfterTheApproach", 75,
                    {u"00:00:00 departure 1"_s, u"00:01:00 approach 2"_s, u"00:01:15 request 2"_s,
                     u"00:01:30 arrival 2"_s, u"00:01:50 departure 2"_s, u"00:02:50 approach 3"_s,
                     u"00:03:20 last 3"_s, u"00:03:20 end 3"_s}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Ride, PassengersAskAtTheSameStopsForTheSameSeed)
{
    // Makes a new ride for each call, so that only the seed and the probability can make two
    // results differ.
    const auto requests = [](quint32 seed, double probability) {
        Ride::Setup setup;
        setup.stops = lettersRoute(40);
        setup.passengers = {probability, seed};
        Ride ride = makeRide(std::move(setup));
        QStringList lines;
        for (const RideEvent &event : ride.takeAll()) {
            if (event.kind == RideEvent::Kind::StopRequest) {
                EXPECT_TRUE(event.byPassenger);
                EXPECT_NE(event.stop, 39) << "nobody asks to stop at the last stop";
                lines.append(told({event}));
            }
        }
        return lines;
    };
    EXPECT_TRUE(requests(7, 0).isEmpty()) << "off by default";
    EXPECT_EQ(requests(7, 0.5), requests(7, 0.5));
    EXPECT_NE(requests(7, 0.5), requests(8, 0.5));
    // With certainty there is one request per stop between the first and the last: 40 - 2 = 38.
    EXPECT_EQ(requests(7, 1).size(), 38);
}

TEST(Ride, ManualStepMovesTheRideOnToThatStop)
{
    Ride::Setup setup;
    setup.stops = lettersRoute(5);
    Ride ride = makeRide(std::move(setup));
    ride.takeEventsUntil(10 * Second);
    // At 00:00:10, between A and B, the driver steps the display to D: the bus runs on as if it
    // had just left C, late by what it takes.
    ride.stepTo(3, 10 * Second);
    EXPECT_EQ(ride.shownStop(), 3);
    EXPECT_EQ(told(ride.takeAll()),
              (QStringList{u"00:01:10 approach 4"_s, u"00:01:40 arrival 4"_s, u"00:02:00 departure 4"_s,
                           u"00:03:00 approach 5"_s, u"00:03:30 last 5"_s, u"00:03:30 end 5"_s}));
}

TEST(Ride, ManualStepAheadOfTheTimetableKeepsItsTimes)
{
    const TripTimetable::Trip trip = tripOf(
        {{u""_s, u"10:00:00"_s}, {u"10:10:00"_s, u"10:10:00"_s}, {u"10:20:00"_s, u"10:20:00"_s}, {u"10:30:00"_s, u""_s}});
    Ride::Setup setup;
    setup.stops = lettersRoute(4);
    setup.trip = &trip;
    setup.timing.approachSeconds = 0;
    setup.startTime = 10 * 3600 * Second;
    Ride ride = makeRide(std::move(setup));
    ride.takeEventsUntil(10 * 3600 * Second);
    // At 10:01:00 the display steps to the third stop, which the timetable reaches at 10:20:00. As
    // that is still ahead, the times stay as they are, and only the events of the second stop drop
    // out.
    ride.stepTo(2, (10 * 3600 + 60) * Second);
    EXPECT_EQ(told(ride.takeAll()),
              (QStringList{u"10:20:00 arrival 3"_s, u"10:20:00 departure 3"_s, u"10:30:00 last 4"_s,
                           u"10:30:00 end 4"_s}));
}

TEST(Ride, RefusesATripOfAnotherLength)
{
    const TripTimetable::Trip trip = tripOf({{u""_s, u"10:00:00"_s}, {u"10:10:00"_s, u""_s}});
    Ride::Setup setup;
    setup.stops = lettersRoute(3);
    setup.trip = &trip;
    QString error;
    // Calls make directly, since makeRide of the fixture expects a ride and would unpack an empty
    // result.
    EXPECT_FALSE(Ride::make(std::move(setup), &error));
    EXPECT_EQ(error, u"trip \"T\" has 2 stops; the route has 3"_s);
}

} // namespace
