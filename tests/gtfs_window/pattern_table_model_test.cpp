/*
 * Checks the list of a feed's patterns and the text filter over it. The fixture writes the city
 * feed to a temporary folder, reads it back, builds the model on it and puts the filter on top.
 * One test reads the model directly; the parameterized ones type a text into the filter and
 * compare the trips left, in row order.
 */
#include "gtfs_window/pattern_filter_model.h"
#include "gtfs_window/pattern_table_model.h"

#include "loaded_test_feed.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PatternTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the tests may use feed and
        // model unchecked.
        feed = loadedTestFeed(GtfsTestFeed::city(), folder.path());
        ASSERT_TRUE(feed);
        model = std::make_unique<PatternTableModel>(*feed);
        filter.setSourceModel(model.get());
    }

    QStringList shownTrips() const
    {
        QStringList trips;
        for (int row = 0; row < filter.rowCount(); ++row)
            trips << filter.index(row, PatternTableModel::Trip).data().toString();
        return trips;
    }

    // Members are destroyed in reverse order: the filter goes before its source model, and the
    // model before the feed it was built from.
    QTemporaryDir folder;
    std::shared_ptr<const LoadedFeed> feed;
    std::unique_ptr<PatternTableModel> model;
    PatternFilterModel filter;
};

TEST_F(PatternTable, ListsEachPatternAsTheToolDoes)
{
    ASSERT_EQ(model->rowCount(), 5);
    const size_t outbound = patternOfTrip(*feed, QStringLiteral("12_0_0700"));
    // patternOfTrip gives the number of patterns for an unknown trip, which would be no row.
    ASSERT_LT(outbound, feed->patterns.size());
    const int row = static_cast<int>(outbound);
    const QStringList expected{QStringLiteral("12"), QStringLiteral("中央駅北部車庫線"), QStringLiteral("0"),
                               QStringLiteral("北部車庫"), QStringLiteral("22"), QStringLiteral("12_0_0700")};
    // A column added to the model needs a value in expected too, at the same position.
    for (int column = 0; column < PatternTableModel::ColumnCount; ++column)
        EXPECT_EQ(model->index(row, column).data().toString(), expected.at(column)) << column;
    // The stop count sorts as a number: 8 before 22.
    EXPECT_EQ(model->index(row, PatternTableModel::StopCount).data().typeId(), QMetaType::Int);
    // A trip without a headsign is headed for its last stop.
    EXPECT_EQ(model->index(static_cast<int>(patternOfTrip(*feed, QStringLiteral("LOOP_0_0600"))),
                           PatternTableModel::Headsign).data().toString(),
              QStringLiteral("環状65番"));
    EXPECT_EQ(model->headerData(PatternTableModel::ShortName, Qt::Horizontal).toString(), QStringLiteral("系統"));
}

struct FilterCase
{
    const char *name;
    QString text;
    QStringList trips;
};

class PatternFilter : public PatternTable, public ::testing::WithParamInterface<FilterCase>
{
};

TEST_P(PatternFilter, KeepsTheRowsHoldingEveryWord)
{
    filter.setFilterText(GetParam().text);
    EXPECT_EQ(shownTrips(), GetParam().trips);
}

// Words are split at an ordinary or an ideographic space and may match different columns, but one
// row must hold them all: "12 環状" leaves none. The empty text also fixes the unfiltered order.
INSTANTIATE_TEST_SUITE_P(
    Texts, PatternFilter,
    ::testing::Values(
        FilterCase{"Nothing", QString(),
                   {QStringLiteral("K3_0_0815"), QStringLiteral("12_0_0700"), QStringLiteral("12_0_1000"),
                    QStringLiteral("12_1_0730"), QStringLiteral("LOOP_0_0600")}},
        FilterCase{"AHeadsign", QStringLiteral("市民病院"), {QStringLiteral("12_0_1000")}},
        FilterCase{"TwoWordsInTwoColumns", QStringLiteral("快速 北部車庫"), {QStringLiteral("K3_0_0815")}},
        FilterCase{"AnIdeographicSpace", QStringLiteral("環状\u3000LOOP"), {QStringLiteral("LOOP_0_0600")}},
        FilterCase{"EitherCase", QStringLiteral("loop"), {QStringLiteral("LOOP_0_0600")}},
        FilterCase{"NoRow", QStringLiteral("12 環状"), {}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
