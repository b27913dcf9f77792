/*
 * Checks the table models of the fare preview and the stop list against routes built from the
 * city() feed. The fixture loads that feed and finds the pattern of one outbound trip; a test then
 * passes the pattern through GtfsRouteImport::build() with a ticket numbering and hands the fare
 * file, ticket count, missing fares or readings to a model. The expected values follow from the
 * fares and names that city() writes, so a change there needs one here.
 */
#include "gtfs_window/fare_preview_model.h"
#include "gtfs_window/stop_list_model.h"

#include "gtfs/gtfs_route_import.h"
#include "loaded_test_feed.h"

#include <QBrush>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TicketNumbering = GtfsRouteImport::TicketNumbering;

struct CellCase
{
    const char *name;
    TicketNumbering numbering;
    int ticket;
    int stop; // from 1
    QString shown;
    bool marked;
};

// TEST_F uses this parameterised fixture too, so its own methods must not call GetParam(), which
// has no value in those tests.
class FarePreview : public ::testing::TestWithParam<CellCase>
{
protected:
    void SetUp() override
    {
        feed = loadedTestFeed(GtfsTestFeed::city(), folder.path());
        ASSERT_TRUE(feed);
        // This trip calls at all 22 stations. A failed assertion in SetUp() keeps the test body
        // from running, so files() can index the patterns without a check.
        outbound = patternOfTrip(*feed, QStringLiteral("12_0_0700"));
        ASSERT_LT(outbound, feed->patterns.size());
    }

    GtfsRouteImport::Files files(TicketNumbering numbering) const
    {
        return GtfsRouteImport::build(feed->feed, feed->patterns[outbound], numbering);
    }

    QTemporaryDir folder;
    std::shared_ptr<const LoadedFeed> feed;
    size_t outbound = 0;
};

TEST_P(FarePreview, ShowsTheFareFilesFaresAndMarksThoseWithoutARule)
{
    const CellCase &row = GetParam();
    const GtfsRouteImport::Files route = files(row.numbering);
    const FarePreviewModel model(route.fareFile, route.ticketCount, route.missingFares);
    // The cases count tickets and stops from 1, the model from 0.
    const QModelIndex cell = model.index(row.ticket - 1, row.stop - 1);
    EXPECT_EQ(cell.data().toString(), row.shown);
    EXPECT_EQ(cell.data(Qt::BackgroundRole).isValid(), row.marked);
    EXPECT_EQ(cell.data(Qt::ToolTipRole).isValid(), row.marked);
}

// A fare is 170 plus 30 per stage of three stations. Ticket 1 to stop 6 is index 0 to 5, one
// stage, so 200; ticket 4 to stop 22 is index 3 to 21, six stages, so 350. NoRule is the pair ST02
// to ST06 that city() leaves out.
INSTANTIATE_TEST_SUITE_P(
    Cells, FarePreview,
    ::testing::Values(
        CellCase{"FromTheFirstStop", TicketNumbering::ByStop, 1, 6, QStringLiteral("200"), false},
        CellCase{"ToTheLastStop", TicketNumbering::ByStop, 1, 22, QStringLiteral("380"), false},
        CellCase{"NoRule", TicketNumbering::ByStop, 2, 6, QStringLiteral("なし"), true},
        // Boarding and alighting at one stop has no rule and needs no mark.
        CellCase{"TheBoardingStop", TicketNumbering::ByStop, 3, 3, QStringLiteral("0"), false},
        CellCase{"BeforeTheTicketsFirstStop", TicketNumbering::ByStop, 3, 2, QString(), false},
        // By stage ticket 4 is taken at 市役所前, the fourth stop, and at the two after it.
        CellCase{"AStage", TicketNumbering::ByStage, 4, 22, QStringLiteral("350"), false},
        CellCase{"WithinAStage", TicketNumbering::ByStage, 4, 6, QStringLiteral("170"), false},
        CellCase{"BeforeAStage", TicketNumbering::ByStage, 4, 3, QString(), false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FarePreview, HasARowPerTicketAndAColumnPerStop)
{
    const GtfsRouteImport::Files route = files(TicketNumbering::ByStage);
    const FarePreviewModel model(route.fareFile, route.ticketCount, route.missingFares);
    // Nine fits one ticket for each of the first three stops and one for each group of three from
    // the 4th to the 21st, 3 + 6, with none for boarding at the last stop.
    EXPECT_EQ(model.rowCount(), 9);
    EXPECT_EQ(model.columnCount(), 22);
    // Sections count from 0, so 3 is ticket 4, labelled with the first stop where it is taken.
    EXPECT_EQ(model.headerData(3, Qt::Vertical).toString(), QStringLiteral("整理券 4（市役所前）"));
    EXPECT_EQ(model.headerData(21, Qt::Horizontal).toString(), QStringLiteral("22 北部車庫"));
}

TEST_F(FarePreview, ListsTheStopsWithTheirTicketsAndReadings)
{
    const GtfsRouteImport::Files route = files(TicketNumbering::ByStage);
    const StopListModel stops(route.fareFile, route.readings);
    ASSERT_EQ(stops.rowCount(), 22);
    const auto cell = [&](int row, int column) { return stops.index(row, column).data().toString(); };
    EXPECT_EQ(cell(0, StopListModel::Name), QStringLiteral("中央駅"));
    EXPECT_EQ(cell(0, StopListModel::Reading), QStringLiteral("ちゅうおうえき"));
    EXPECT_EQ(cell(5, StopListModel::Position), QStringLiteral("6"));
    EXPECT_EQ(cell(5, StopListModel::Ticket), QStringLiteral("4"));
    EXPECT_EQ(cell(21, StopListModel::Reading), QStringLiteral("ほくぶしゃこ"));
}

TEST(StopList, LeavesAReadingBlankWhereTheFeedHasNone)
{
    QTemporaryDir folder;
    const auto feed = loadedTestFeed(GtfsTestFeed::city(), folder.path());
    ASSERT_TRUE(feed);
    // The loop line's stops have no translations rows, and this call passes no ticket numbering.
    const GtfsRouteImport::Files route = GtfsRouteImport::build(
        feed->feed, feed->patterns[patternOfTrip(*feed, QStringLiteral("LOOP_0_0600"))], std::nullopt);
    const StopListModel stops(route.fareFile, route.readings);
    ASSERT_EQ(stops.rowCount(), 65);
    EXPECT_EQ(stops.index(64, StopListModel::Name).data().toString(), QStringLiteral("環状65番"));
    EXPECT_EQ(stops.index(64, StopListModel::Reading).data().toString(), QString());
}

TEST_F(FarePreview, ShowsTheDoubtsOfTheNamesTheFeedGivesNoReadingFor)
{
    const GtfsRouteImport::Files route = files(TicketNumbering::ByStage);
    StopListModel stops(route.fareFile, route.readings);
    const QStringList names = stops.names();
    ASSERT_EQ(names.size(), 22);
    EXPECT_EQ(names.front(), QStringLiteral("中央駅"));
    QSignalSpy changed(&stops, &QAbstractItemModel::dataChanged);
    // One doubt per entry of names(), in the same order. The whole list must be announced by a
    // single dataChanged.
    stops.setDoubts(QStringList(names.size(), QStringLiteral("unknown word")));
    EXPECT_EQ(changed.count(), 1);
    // Where the feed gives a reading the voice takes it, not its own: no doubt.
    for (int row = 0; row < stops.rowCount(); ++row) {
        // The expectation follows each row's own Reading cell, so the loop holds whichever
        // stations have a reading.
        const bool read = !stops.index(row, StopListModel::Reading).data().toString().isEmpty();
        EXPECT_EQ(stops.index(row, StopListModel::Doubt).data().toString(),
                  read ? QString() : QStringLiteral("unknown word"))
            << row;
    }
    EXPECT_EQ(stops.index(0, StopListModel::Doubt).data().toString(), QString());
}

} // namespace
