/*
 * Checks the reading and writing of a trip timetable as CSV, with one row per trip and stop.
 * Parsing is told how many stops the route has and holds each trip to that number. It reports a
 * fault as one message with its line and tells a missing file apart from a broken one. Times are
 * seconds that may run past midnight, and -1 stands for no time.
 */
#include "ride/trip_timetable_file.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Header
    = "trip_id,weekdays,start_date,end_date,added_dates,removed_dates,stop,arrival_time,departure_time\n";

TEST(TripTimetableFile, KeepsTimesPastMidnightBothWays)
{
    TripTimetable timetable;
    // The comma in the id makes quotes necessary. The three calls cover a departure only, no time
    // at all, and an arrival only.
    timetable.trips.push_back({u"夜,1"_s, u"1111100"_s, u"20240401"_s, u"20250331"_s,
                               {u"20240504"_s}, {u"20240429"_s, u"20240503"_s},
                               {{-1, 23 * 3600 + 50 * 60}, {-1, -1}, {25 * 3600 + 10 * 60, -1}}});
    const QByteArray bytes = TripTimetableFile::format(timetable);
    // The trip's id and service days are repeated on each row, dates of one field are parted by
    // spaces, and -1 is written as an empty field. The last arrival stays 25:10:00 and does not
    // wrap round to 01:10:00.
    EXPECT_EQ(bytes, Header
                         + "\"夜,1\",1111100,20240401,20250331,20240504,20240429 20240503,1,,23:50:00\n"
                           "\"夜,1\",1111100,20240401,20250331,20240504,20240429 20240503,2,,\n"
                           "\"夜,1\",1111100,20240401,20250331,20240504,20240429 20240503,3,25:10:00,\n");
    const TripTimetableFile::Read read = TripTimetableFile::parse(bytes, 3);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    ASSERT_EQ(read.timetable.trips.size(), 1u);
    const TripTimetable::Trip &trip = read.timetable.trips[0];
    EXPECT_EQ(trip.removedDates, (QStringList{u"20240429"_s, u"20240503"_s}));
    EXPECT_EQ(trip.calls[2].arrival, 25 * 3600 + 10 * 60);
    EXPECT_EQ(trip.calls[1].arrival, -1);
    EXPECT_EQ(trip.firstDeparture(), 23 * 3600 + 50 * 60);
}

struct TimeCase
{
    const char *text;
    qint32 seconds; // -1: refused
};

class TimeText : public ::testing::TestWithParam<TimeCase>
{
};

TEST_P(TimeText, ReadsHoursMinutesSeconds)
{
    // Read as UTF-8 because one case holds a full-width digit.
    const std::optional<qint32> time = TripTimetableFile::parseTime(QString::fromUtf8(GetParam().text));
    // No valid time is negative, so -1 can stand for a refusal.
    EXPECT_EQ(time.value_or(-1), GetParam().seconds);
}

// 47:59:59, or 172799 seconds, is the last time taken. The hour may have one digit but not three,
// the seconds may not be left out, and a full-width digit is refused. An empty text is no time
// here, though an empty field in the file is allowed.
INSTANTIATE_TEST_SUITE_P(Times, TimeText,
                         ::testing::Values(TimeCase{"7:05:00", 7 * 3600 + 300}, TimeCase{"00:00:00", 0},
                                           TimeCase{"25:10:00", 25 * 3600 + 600},
                                           TimeCase{"47:59:59", 48 * 3600 - 1}, TimeCase{"48:00:00", -1},
                                           TimeCase{"12:60:00", -1}, TimeCase{"12:00", -1},
                                           TimeCase{"123:00:00", -1}, TimeCase{"１2:00:00", -1},
                                           TimeCase{"", -1}));

struct BrokenCase
{
    const char *name;
    // The rows after the header, for a route of two stops.
    QByteArray body;
    QString error;
};

class BrokenTimetable : public ::testing::TestWithParam<BrokenCase>
{
};

TEST_P(BrokenTimetable, IsRefusedAtItsLine)
{
    const TripTimetableFile::Read read = TripTimetableFile::parse(QByteArray(Header + GetParam().body), 2);
    EXPECT_EQ(read.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenTimetable,
    ::testing::Values(
        BrokenCase{"NoTrips", "", u"line 1: the file has no trips"_s},
        BrokenCase{"BadTime", "T,,,,,,1,,7:00\nT,,,,,,2,07:05:00,\n",
                   u"line 2: \"7:00\" is not a time H:MM:SS up to 47:59:59"_s},
        BrokenCase{"StopOutOfOrder", "T,,,,,,2,07:00:00,07:00:00\n",
                   u"line 2: stop \"2\" of trip \"T\" should be 1"_s},
        BrokenCase{"TripTooShort", "T,,,,,,1,,07:00:00\nU,,,,,,1,,07:00:00\nU,,,,,,2,07:05:00,\n",
                   u"line 3: trip \"T\" of line 2 has 1 stops; the route has 2"_s},
        BrokenCase{"LastTripTooShort", "T,,,,,,1,,07:00:00\n",
                   u"line 2: trip \"T\" has 1 stops; the route has 2"_s},
        BrokenCase{"BackInTime", "T,,,,,,1,,07:00:00\nT,,,,,,2,06:59:00,\n",
                   u"line 3: trip \"T\" goes back in time at stop 2"_s},
        BrokenCase{"NoTimeAtTheEnd", "T,,,,,,1,,07:00:00\nT,,,,,,2,,\n",
                   u"line 3: trip \"T\" has no time at its last stop"_s},
        BrokenCase{"ServiceChanges", "T,1111100,,,,,1,,07:00:00\nT,0000011,,,,,2,07:05:00,\n",
                   u"line 3: the service days differ from those of trip \"T\" on line 2"_s},
        BrokenCase{"BadWeekdays", "T,11111,,,,,1,,07:00:00\nT,11111,,,,,2,07:05:00,\n",
                   u"line 2: weekdays \"11111\" is not seven of 0 and 1, Monday first"_s},
        BrokenCase{"TwiceTheSameTrip",
                   "T,,,,,,1,,07:00:00\nT,,,,,,2,07:05:00,\nT,,,,,,1,,08:00:00\nT,,,,,,2,08:05:00,\n",
                   u"line 4: trip \"T\" comes twice"_s},
        BrokenCase{"FieldMissing", "T,,,,,1,,07:00:00\n", u"line 2: a row has 9 fields, this one 8"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TripTimetableFile, WrongHeaderIsNamed)
{
    const TripTimetableFile::Read read = TripTimetableFile::parse("trip,stop\n", 2);
    // Compares only the start of the message, up to the first column of the expected header.
    EXPECT_TRUE(read.error.startsWith(u"line 1: the header is not \"trip_id,"_s)) << read.error.toStdString();
}

TEST(TripTimetableFile, NoFileIsNoFault)
{
    const TripTimetableFile::Read read = TripTimetableFile::load(u"/nonexistent/12trips.csv"_s, 2);
    // A missing file is marked by a flag and leaves the error empty, so a caller can go on without
    // a timetable yet still report a broken one.
    EXPECT_TRUE(read.missing);
    EXPECT_TRUE(read.error.isEmpty());
}

} // namespace
