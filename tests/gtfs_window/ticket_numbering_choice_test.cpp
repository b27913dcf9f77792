/*
 * Checks how many ticket numbers a trip's pattern needs when numbered by stop, by stage or by
 * zone, and which numbering is then the default. Each row names a function that builds a feed and
 * a trip in it; the test loads the feed, finds the trip's pattern and compares the counts. It also
 * checks that the 60 cells of the panel decide whether a numbering can be chosen and what its
 * label says.
 */
#include "gtfs_window/ticket_numbering_choice.h"

#include "loaded_test_feed.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TicketNumbering = GtfsRouteImport::TicketNumbering;

struct NumberingCase
{
    const char *name;
    // A function and not a feed, so that a feed is built when its row runs and not when the table
    // is registered.
    GtfsTestFeed (*testFeed)();
    QString tripId;
    int byStop;
    int byStage;
    int byZone;
    TicketNumbering defaultNumbering;
};

void PrintTo(const NumberingCase &row, std::ostream *out)
{
    *out << row.name;
}

class TicketNumberingChoiceTest : public ::testing::TestWithParam<NumberingCase>
{
};

TEST_P(TicketNumberingChoiceTest, CountsEachNumberingAndDefaultsAsTheTool)
{
    const NumberingCase &row = GetParam();
    QTemporaryDir folder;
    const auto feed = loadedTestFeed(row.testFeed(), folder.path());
    ASSERT_TRUE(feed);
    const size_t index = patternOfTrip(*feed, row.tripId);
    // Stops the test here if the trip has no pattern, before the index is used below.
    ASSERT_LT(index, feed->patterns.size());
    const TicketNumberingChoice choice(feed->feed, feed->patterns[index]);
    EXPECT_EQ(choice.ticketCount(TicketNumbering::ByStop), row.byStop);
    EXPECT_EQ(choice.ticketCount(TicketNumbering::ByStage), row.byStage);
    EXPECT_EQ(choice.ticketCount(TicketNumbering::ByZone), row.byZone);
    EXPECT_EQ(choice.defaultNumbering(), row.defaultNumbering);
    // The limit is inclusive: 60 tickets fit and 61 do not. The label has to carry its note in
    // exactly the cases that do not fit.
    for (const TicketNumbering numbering : TicketNumberingChoice::Numberings) {
        const bool fits = choice.ticketCount(numbering) <= 60;
        EXPECT_EQ(choice.fits(numbering), fits);
        EXPECT_EQ(choice.label(numbering).contains(u"60までのため選べません"), !fits)
            << choice.label(numbering).toStdString();
    }
}

GtfsTestFeed smallFeed()
{
    return GtfsTestFeed::small(GtfsTestFeed::Translations::Current);
}

// The table's function pointer takes no arguments, so the number of stops is a template argument:
// lineFeed<59> and lineFeed<60> are two functions.
template <int Stops> GtfsTestFeed lineFeed()
{
    return GtfsTestFeed::line(Stops);
}

// The default is by stop as long as that fits, even where another numbering needs fewer tickets:
// ThreeZones has 5 by stop and 3 by zone and stays by stop. LoopOf65Stops needs 65 by stop, over
// the limit, and goes to its 13 stages.
INSTANTIATE_TEST_SUITE_P(
    Patterns, TicketNumberingChoiceTest,
    ::testing::Values(
        // The missing rule from 本町一丁目 keeps its stop and the one after it stages of their own.
        NumberingCase{"Route12Outbound", &GtfsTestFeed::city, QStringLiteral("12_0_0700"), 22, 9, 22, TicketNumbering::ByStop},
        NumberingCase{"Route12Inbound", &GtfsTestFeed::city, QStringLiteral("12_1_0730"), 22, 8, 22, TicketNumbering::ByStop},
        NumberingCase{"ShortWorking", &GtfsTestFeed::city, QStringLiteral("12_0_1000"), 8, 5, 8, TicketNumbering::ByStop},
        NumberingCase{"Express", &GtfsTestFeed::city, QStringLiteral("K3_0_0815"), 7, 5, 7, TicketNumbering::ByStop},
        // 65 stops: by stop or zone the panel's 60 cells are too few.
        NumberingCase{"LoopOf65Stops", &GtfsTestFeed::city, QStringLiteral("LOOP_0_0600"), 65, 13, 65, TicketNumbering::ByStage},
        NumberingCase{"ThreeZones", &smallFeed, QStringLiteral("T1"), 5, 3, 3, TicketNumbering::ByStop},
        NumberingCase{"SeventyStops", &smallFeed, QStringLiteral("T5"), 70, 7, 70, TicketNumbering::ByStage},
        // The panel's 60 cells: 60 stops still go by stop, 61 by stage.
        NumberingCase{"FiftyNineStops", &lineFeed<59>, QStringLiteral("T1"), 59, 9, 59, TicketNumbering::ByStop},
        NumberingCase{"SixtyStops", &lineFeed<60>, QStringLiteral("T1"), 60, 9, 60, TicketNumbering::ByStop},
        NumberingCase{"SixtyOneStops", &lineFeed<61>, QStringLiteral("T1"), 61, 9, 61, TicketNumbering::ByStage}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TicketNumberingChoice, NamesTheNumberingsInTheSystemsWords)
{
    EXPECT_EQ(TicketNumberingChoice::name(TicketNumbering::ByStop), QStringLiteral("停留所ごと"));
    EXPECT_EQ(TicketNumberingChoice::name(TicketNumbering::ByStage), QStringLiteral("運賃区間ごと"));
    EXPECT_EQ(TicketNumberingChoice::name(TicketNumbering::ByZone), QStringLiteral("ゾーンごと"));
}

} // namespace
