/*
 * Checks how many tickets a pattern needs under each numbering, which numbering is the default,
 * and which can be selected. Each case reads one of two test feeds, finds the pattern by its first
 * trip and builds the choice from feed and pattern. The expected fit is worked out from the count,
 * so a case lists only counts and the default.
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
    bool city; // else the small feed
    QString tripId;
    int byStop;
    int byStage;
    int byZone;
    // By stop whenever that fits, even if another numbering needs fewer tickets; by stage when it
    // does not.
    TicketNumbering defaultNumbering;
};

class TicketNumberingChoiceTest : public ::testing::TestWithParam<NumberingCase>
{
};

TEST_P(TicketNumberingChoiceTest, CountsEachNumberingAndDefaultsAsTheTool)
{
    const NumberingCase &row = GetParam();
    QTemporaryDir folder;
    const auto feed = loadedTestFeed(row.city ? GtfsTestFeed::city()
                                              : GtfsTestFeed::small(GtfsTestFeed::Translations::Current),
                                     folder.path());
    ASSERT_TRUE(feed);
    const size_t index = patternOfTrip(*feed, row.tripId);
    // An unknown trip gives the number of patterns, so this must stand before the pattern is
    // indexed.
    ASSERT_LT(index, feed->patterns.size());
    const TicketNumberingChoice choice(feed->feed, feed->patterns[index]);
    EXPECT_EQ(choice.ticketCount(TicketNumbering::ByStop), row.byStop);
    EXPECT_EQ(choice.ticketCount(TicketNumbering::ByStage), row.byStage);
    EXPECT_EQ(choice.ticketCount(TicketNumbering::ByZone), row.byZone);
    EXPECT_EQ(choice.defaultNumbering(), row.defaultNumbering);
    for (const TicketNumbering numbering : TicketNumberingChoice::Numberings) {
        // The panel has 60 cells, so 60 would still fit and 61 would not. For the loop, 65 by stop
        // and by zone are refused and 13 by stage is accepted.
        const bool fits = choice.ticketCount(numbering) <= 60;
        EXPECT_EQ(choice.fits(numbering), fits);
        // The label must carry the reason exactly when the numbering cannot be selected.
        EXPECT_EQ(choice.label(numbering).contains(u"60までのため選べません"), !fits)
            << choice.label(numbering).toStdString();
    }
}

// In the city feed a zone never spans two stops of a pattern, so both counts agree. T1 of the
// small feed tells them apart: 5 stops in 3 zones. It still defaults to by stop, which fits.
INSTANTIATE_TEST_SUITE_P(
    Patterns, TicketNumberingChoiceTest,
    ::testing::Values(
        // The missing rule from 本町一丁目 keeps its stop and the one after it stages of their own.
        NumberingCase{"Route12Outbound", true, QStringLiteral("12_0_0700"), 22, 9, 22, TicketNumbering::ByStop},
        NumberingCase{"Route12Inbound", true, QStringLiteral("12_1_0730"), 22, 8, 22, TicketNumbering::ByStop},
        NumberingCase{"ShortWorking", true, QStringLiteral("12_0_1000"), 8, 5, 8, TicketNumbering::ByStop},
        NumberingCase{"Express", true, QStringLiteral("K3_0_0815"), 7, 5, 7, TicketNumbering::ByStop},
        // 65 stops: by stop or zone the panel's 60 cells are too few.
        NumberingCase{"LoopOf65Stops", true, QStringLiteral("LOOP_0_0600"), 65, 13, 65, TicketNumbering::ByStage},
        NumberingCase{"ThreeZones", false, QStringLiteral("T1"), 5, 3, 3, TicketNumbering::ByStop},
        NumberingCase{"SeventyStops", false, QStringLiteral("T5"), 70, 7, 70, TicketNumbering::ByStage}),
    [](const auto &info) { return std::string(info.param.name); });

// These names are shown to the user and compared in full, so a change of wording has to be made
// here too.
TEST(TicketNumberingChoice, NamesTheNumberingsInTheSystemsWords)
{
    EXPECT_EQ(TicketNumberingChoice::name(TicketNumbering::ByStop), QStringLiteral("停留所ごと"));
    EXPECT_EQ(TicketNumberingChoice::name(TicketNumbering::ByStage), QStringLiteral("運賃区間ごと"));
    EXPECT_EQ(TicketNumberingChoice::name(TicketNumbering::ByZone), QStringLiteral("ゾーンごと"));
}

} // namespace
