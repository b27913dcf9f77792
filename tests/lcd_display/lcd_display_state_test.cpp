/*
 * Checks the state the LCD fare display draws from: a fare for each ticket number, the stops with
 * their names, the route number and whether a stop is shown. The fixture writes a fare file from
 * small functions and loads it into a route. The tests then take the path of the program, from the
 * route to a DisplayState and from there to an LcdDisplayState, and vary the stop, late night,
 * blanking and the list of names.
 */
#include "lcd_display/lcd_display_state.h"

#include "fare/fare_file_format.h"
#include "fare/route_data.h"
#include "support/file_fixture.h"
#include "text/cp932_codec.h"

#include <gtest/gtest.h>

namespace {

class LcdDisplayStateTest : public FileFixture
{
protected:
    // Stops named "停留所i" with ticket number tickets(i) and fare column k = fare(i, k).
    void load(int stops, const std::function<int(int)> &ticket, const std::function<int(int, int)> &fare,
              int section = 1)
    {
        const Cp932Codec codec;
        std::vector<FareFile::Record> records(static_cast<size_t>(stops));
        for (int i = 1; i <= stops; ++i) {
            // Stops and fare columns count from 1 in the tests, the vectors from 0.
            FareFile::Record &record = records[static_cast<size_t>(i - 1)];
            record.name = codec.encode(QStringLiteral("停留所%1").arg(i)).bytes;
            record.ticketNumber = static_cast<qint16>(ticket(i));
            // Fills every column, also those past the stop's own ticket number, so it is the state
            // under test that has to decide which of them count.
            for (int k = 1; k <= StopRecord::FareColumnCount; ++k)
                record.fares[static_cast<size_t>(k - 1)] = static_cast<qint16>(fare(i, k));
        }
        m_route.SectionNumber = static_cast<qint16>(section);
        // Goes through a real file, so the fares are what the loader makes of the bytes. ASSERT_EQ
        // also needs load() to return void.
        ASSERT_EQ(m_route.loadFareFile(writeFile(u"1.hy3"_qs, FareFile::write(records))).outcome,
                  FareLoadOutcome::Loaded);
        // Has leading zeros, so that a test can see them arrive unchanged in the state.
        m_route.RouteNumber = u"00012"_qs;
    }

    RouteData m_route;
};

TEST_F(LcdDisplayStateTest, HasEveryTicketNumberOfTheRouteWithItsFareToTheShownStop)
{
    // Stop 30 of a route of 30 stops numbered 1..28: fare column k costs 100 + k.
    load(30, [](int i) { return std::min(i, 28); }, [](int, int k) { return 100 + k; });
    // The arguments after the route are the shown stop, late night and blanking.
    const LcdDisplayState state = LcdDisplayState::of(DisplayState::of(m_route, 30, false, false), {});
    ASSERT_EQ(state.ticketCount(), 28);
    // Ticket 1 costs 100 + 1 and ticket 28, the last, 100 + 28.
    EXPECT_EQ(state.fares.front(), 101);
    EXPECT_EQ(state.fares.back(), 128);
    // More stops than tickets: stops 28, 29 and 30 share ticket number 28, yet each is listed.
    EXPECT_EQ(state.stops.size(), 30u);
    EXPECT_EQ(state.stops.at(29).written, u"停留所30"_qs);
    EXPECT_EQ(state.routeNumber, u"00012"_qs);
    EXPECT_TRUE(state.showsStop());
}

TEST_F(LcdDisplayStateTest, BlanksNumbersWithoutFareAndDoublesLateAtNight)
{
    struct Case
    {
        const char *name;
        int stored;
        bool lateNight;
        std::optional<int> shown;
    };
    const Case cases[] = {
        {"a fare", 170, false, 170},
        {"late night doubles", 170, true, 340},
        {"late night past 16-bit", 32767, true, 65534},
        {"0 is no fare", 0, false, std::nullopt},
        {"0 stays none late at night", 0, true, std::nullopt},
        {"-1 is a shown zero fare", -1, false, 0},
        {"-1 stays zero late at night", -1, true, 0},
        {"other negatives are no fare", -5, false, std::nullopt},
    };
    for (const Case &c : cases) {
        // Only column 2 holds the value under test. The others cost 100, so ticket 1 shows that an
        // odd value beside it changes nothing there.
        load(3, [](int i) { return i; }, [&](int, int k) { return k == 2 ? c.stored : 100; });
        const LcdDisplayState state = LcdDisplayState::of(DisplayState::of(m_route, 3, c.lateNight, false), {});
        ASSERT_EQ(state.ticketCount(), 3) << c.name;
        // Stored fares are 16-bit, shown ones are not: 32767 doubled has to give 65534 and not
        // wrap round.
        EXPECT_EQ(state.fares.at(1), c.shown) << c.name;
        EXPECT_EQ(state.fares.at(0), c.lateNight ? 200 : 100) << c.name;
    }
}

TEST_F(LcdDisplayStateTest, NumbersBelowTheSectionAndBeyondTheFareColumnsHaveNoFare)
{
    // 301 stops, each its own ticket number: 301 numbers, of which the fare file holds 150.
    load(301, [](int i) { return i; }, [](int, int k) { return 10 * k; }, 5);
    // A column costs ten times its number, so a fare tells which column it came from: 50 can only
    // be ticket 5.
    const LcdDisplayState state = LcdDisplayState::of(DisplayState::of(m_route, 301, false, false), {});
    ASSERT_EQ(state.ticketCount(), 301);
    EXPECT_EQ(state.fares.at(3), std::nullopt);      // ticket 4, below section 5
    EXPECT_EQ(state.fares.at(4), 50);                // ticket 5
    EXPECT_EQ(state.fares.at(149), 1500);            // ticket 150, the last fare column
    EXPECT_EQ(state.fares.at(150), std::nullopt);    // ticket 151
    EXPECT_EQ(state.fares.at(300), std::nullopt);    // ticket 301
}

TEST_F(LcdDisplayStateTest, TicketNumbersAreBoundByTheTable)
{
    load(2, [](int i) { return i == 2 ? 32767 : 1; }, [](int, int) { return 100; });
    // One stop with the ticket number 32767, the largest the file can hold, must not make a list
    // of that length. The count stops at MaxTicketNumbers.
    EXPECT_EQ(LcdDisplayState::of(DisplayState::of(m_route, 1, false, false), {}).ticketCount(), LcdDisplayState::MaxTicketNumbers);
}

TEST_F(LcdDisplayStateTest, BlankingAndAStopOutsideTheRouteShowNoStop)
{
    load(5, [](int i) { return i; }, [](int, int) { return 100; });
    // Blanked, though stop 3 is on the route.
    EXPECT_FALSE(LcdDisplayState::of(DisplayState::of(m_route, 3, false, true), {}).showsStop());
    const LcdDisplayState none = LcdDisplayState::of(DisplayState::of(m_route, 0, false, false), {});
    EXPECT_FALSE(none.showsStop());
    // Without a stop the five ticket numbers remain, each without a fare, so the grid keeps its
    // size.
    EXPECT_EQ(none.fares, std::vector<std::optional<int>>(5));
    // Stop 6 is the first beyond the end, as 0 is the one before the start.
    EXPECT_FALSE(LcdDisplayState::of(DisplayState::of(m_route, 6, false, false), {}).showsStop());
}

TEST_F(LcdDisplayStateTest, TakesTheFormsOfNamesThatMatchTheRouteAndTheWrittenNameElse)
{
    load(3, [](int i) { return i; }, [](int, int) { return 100; });
    // The first entry matches stop 1. The second has another written name than stop 2, and stop 3
    // has no entry, so both are left with the written name from the fare file and no kana or
    // English.
    const std::vector<LcdStopName> names{{u"停留所1"_qs, u"ていりゅうじょいち"_qs, u"Stop 1"_qs},
                                         {u"別の名"_qs, u"べつのな"_qs, u"Other"_qs}};
    const LcdDisplayState state = LcdDisplayState::of(DisplayState::of(m_route, 1, false, false), names);
    EXPECT_EQ(state.stops.at(0).english, u"Stop 1"_qs);
    EXPECT_EQ(state.stops.at(1), (LcdStopName{u"停留所2"_qs, {}, {}}));
    EXPECT_EQ(state.stops.at(2), (LcdStopName{u"停留所3"_qs, {}, {}}));
}

} // namespace
