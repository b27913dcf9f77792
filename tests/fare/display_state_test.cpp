/*
 * Covers the fares and the stop name computed for display. The fixture writes numbered stops to a
 * fare file and loads it into a RouteData, from which DisplayState::of takes a snapshot for one
 * stop.
 */
#include "fare/display_state.h"

#include "fare/fare_file_format.h"
#include "fare/route_data.h"
#include "tests/fare/fare_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(LateNightFare, DoublesEveryFareButMinusOneWithoutWrapping)
{
    struct Case
    {
        qint32 stored;
        qint32 day;
        qint32 night;
    };
    // The results need 32 bits: 16384 doubles to 32768, one more than a qint16 holds. -1 stays as
    // it is at night, while -2 doubles like the rest.
    const Case cases[] = {
        {std::numeric_limits<qint16>::min(), -32768, -65536},
        {-2, -2, -4},
        {-1, -1, -1},
        {0, 0, 0},
        {1, 1, 2},
        {16383, 16383, 32766},
        {16384, 16384, 32768},
        {32767, 32767, 65534},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(lateNightFare(c.stored, false), c.day) << c.stored;
        EXPECT_EQ(lateNightFare(c.stored, true), c.night) << c.stored;
    }
}

class DisplayStateTest : public ::testing::Test
{
protected:
    // Stops i = 1..count numbered i, the last one lastTicket; stop i's fare column k is 100 i + k.
    void load(int count, qint16 lastTicket)
    {
        std::vector<FareFile::Record> records = numberedStops(count);
        // The last stop's ticket number sets how many fares the state holds, so the tests choose
        // it apart from the stop count; count must be at least 1.
        records.back().ticketNumber = lastTicket;
        const QString path = m_dir.filePath(QStringLiteral("1.hy3"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FareFile::write(records));
        file.close();
        ASSERT_EQ(m_route.loadFareFile(path).outcome, FareLoadOutcome::Loaded);
    }

    QTemporaryDir m_dir;
    RouteData m_route;
};

TEST_F(DisplayStateTest, HoldsTheFaresFromTheSectionToTheLastFareColumn)
{
    load(5, 32767);
    m_route.SectionNumber = 3;
    const DisplayState state = DisplayState::of(m_route, 4, true, false);
    ASSERT_EQ(state.ticketCount, DisplayState::MaxTicketNumbers);
    ASSERT_EQ(state.fares.size(), 301u);
    // Index n stands for fare column n + 1. Index 1 is column 2, before section 3, so it is empty;
    // index 2 is column 3 of stop 4, 403 doubled; index 149 is column 150, the last, and index 150
    // has no column.
    EXPECT_EQ(state.fares.at(1), std::nullopt);
    EXPECT_EQ(state.fares.at(2), 2 * 403);
    EXPECT_EQ(state.fares.at(149), 2 * 550);
    EXPECT_EQ(state.fares.at(150), std::nullopt);
    EXPECT_EQ(state.stopNames.size(), 5);
    EXPECT_EQ(state.shownName(), QStringLiteral("停留所4"));
}

TEST_F(DisplayStateTest, AStopBeyondTheRouteShowsNone)
{
    load(5, 5);
    // Just before the first stop, just after the last of five, and the last position of the table,
    // which this route leaves unused.
    for (const int stop : {0, 6, 301}) {
        const DisplayState state = DisplayState::of(m_route, stop, false, false);
        EXPECT_EQ(state.shownStop, 0) << stop;
        EXPECT_EQ(state.shownName(), QString()) << stop;
        EXPECT_EQ(state.fares, std::vector<std::optional<qint32>>(5)) << stop;
    }
}

} // namespace
