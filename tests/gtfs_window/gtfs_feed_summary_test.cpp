/*
 * Writes variants of the city's test feed to a folder, opens them through GtfsFeedFiles and
 * compares the agency and validity texts of the summary read from them. Each case is laid over the
 * city's files before writing, so it lists just the files it replaces or leaves out.
 */
#include "gtfs_window/gtfs_feed_summary.h"

#include "gtfs/gtfs_feed_files.h"
#include "tests/gtfs/gtfs_test_feed.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct SummaryCase
{
    const char *name;
    QMap<QString, QByteArray> files; // over the city's; an empty one is left out
    QString agencies;
    QString validity;
};

class GtfsFeedSummaryTest : public ::testing::TestWithParam<SummaryCase>
{
};

TEST_P(GtfsFeedSummaryTest, TellsAgencyAndValidity)
{
    GtfsTestFeed feed = GtfsTestFeed::city();
    for (auto it = GetParam().files.begin(); it != GetParam().files.end(); ++it) {
        if (it.value().isEmpty())
            feed.files.remove(it.key());
        else
            feed.files[it.key()] = it.value();
    }
    QTemporaryDir folder;
    ASSERT_TRUE(feed.writeFolder(folder.path()));
    QString error;
    const std::unique_ptr<GtfsFeedFiles> files = GtfsFeedFiles::open(folder.path(), &error);
    // Opening has to succeed even for the cases with missing or malformed files; what they lack
    // shows in the summary's texts, not as an error here.
    ASSERT_TRUE(files);
    const GtfsFeedSummary summary = GtfsFeedSummary::read(*files);
    EXPECT_EQ(summary.agencyText(), GetParam().agencies);
    EXPECT_EQ(summary.validityText(), GetParam().validity);
}

const QString agency = QStringLiteral("agency.txt");
const QString feedInfo = QStringLiteral("feed_info.txt");
const QString calendar = QStringLiteral("calendar.txt");

// In the second case 北部交通 stands in rows A and C but is told once, and without feed_info.txt the
// span runs from the earliest start, 20250301 of H, to the latest end, 20250930 of W. An open end
// keeps the 〜 with nothing after it. The publisher's name in that case does not displace the name
// from agency.txt. An unclosed quote or the date 2025 gives 不明, as a missing file does.
INSTANTIATE_TEST_SUITE_P(
    Feeds, GtfsFeedSummaryTest,
    ::testing::Values(
        SummaryCase{"AsPublished", {}, QStringLiteral("北部交通株式会社"),
                    QStringLiteral("2025年4月1日 〜 2026年3月31日")},
        SummaryCase{"TwoAgenciesAndTheSpanOfTheServices",
                    {{agency, "agency_id,agency_name\nA,北部交通\nB,南部バス\nC,北部交通\n"},
                     {feedInfo, QByteArray()},
                     {calendar, "service_id,start_date,end_date\nW,20250401,20250930\nH,20250301,20250831\n"}},
                    QStringLiteral("北部交通、南部バス"), QStringLiteral("2025年3月1日 〜 2025年9月30日")},
        SummaryCase{"AnOpenEnd", {{feedInfo, "feed_publisher_name,feed_start_date\n北部交通,20250401\n"}},
                    QStringLiteral("北部交通株式会社"), QStringLiteral("2025年4月1日 〜 ")},
        SummaryCase{"NothingTold", {{agency, QByteArray()}, {feedInfo, QByteArray()}, {calendar, QByteArray()}},
                    QStringLiteral("不明"), QStringLiteral("不明")},
        SummaryCase{"NotCsv", {{agency, "agency_name\n\"unclosed\n"}, {feedInfo, "feed_start_date\n2025\n"},
                              {calendar, QByteArray()}},
                    QStringLiteral("不明"), QStringLiteral("不明")}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
