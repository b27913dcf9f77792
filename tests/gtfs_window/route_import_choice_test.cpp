/*
 * Checks RouteImportChoice without a window: which numbering and route number a pattern starts
 * with, how the built files follow the numbering, and when a route would be replaced or cannot be
 * written. Each test loads the city's feed on its own thread and makes choices that share it,
 * against an otherwise empty fare folder. Files placed in that folder decide which numbers are
 * taken.
 */
#include "gtfs_window/route_import_choice.h"

#include "loaded_test_feed.h"
#include "support/file_contents.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TicketNumbering = GtfsRouteImport::TicketNumbering;

class RouteImportChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        feed = loadedTestFeed(GtfsTestFeed::city(), feedFolder.path());
        ASSERT_TRUE(feed);
    }

    // tripId must be the first trip of a pattern. For any other, patternOfTrip gives the number of
    // patterns, which is one past the last index.
    RouteImportChoice choiceOf(const QString &tripId) const
    {
        RouteImportChoice choice(feed, fareFolder.path());
        choice.choosePattern(patternOfTrip(*feed, tripId));
        return choice;
    }

    QTemporaryDir feedFolder;
    QTemporaryDir fareFolder;
    std::shared_ptr<const LoadedFeed> feed;
};

TEST_F(RouteImportChoiceTest, APatternComesWithTheToolsNumberingAndAProposedRouteNumber)
{
    // With 1 and 2 taken, the loop is offered 3, the lowest free number, while route 12 is offered
    // its own.
    writeWholeFile(fareFolder.filePath(QStringLiteral("1.hy3")), "x");
    writeWholeFile(fareFolder.filePath(QStringLiteral("2.hy3")), "x");
    const RouteImportChoice route12 = choiceOf(QStringLiteral("12_0_0700"));
    EXPECT_EQ(route12.numbering(), TicketNumbering::ByStop);
    EXPECT_EQ(route12.routeNumber(), QStringLiteral("12"));
    EXPECT_EQ(route12.files().ticketCount, 22);
    const RouteImportChoice loop = choiceOf(QStringLiteral("LOOP_0_0600"));
    // The loop's 65 stops are more than the 60 tickets allowed, so it starts by stage with 13
    // tickets, where route 12 starts by stop with 22.
    EXPECT_EQ(loop.numbering(), TicketNumbering::ByStage);
    EXPECT_EQ(loop.routeNumber(), QStringLiteral("3"));
    EXPECT_EQ(loop.files().ticketCount, 13);
    EXPECT_TRUE(loop.whyNotWritable().isEmpty()) << loop.whyNotWritable().toStdString();
}

TEST_F(RouteImportChoiceTest, ANumberingChangesTheFiles)
{
    RouteImportChoice choice = choiceOf(QStringLiteral("12_0_0700"));
    // Kept as a copy of its own, because the next call replaces the files of the choice.
    const QByteArray byStop = choice.files().fareFile;
    choice.chooseNumbering(TicketNumbering::ByStage);
    EXPECT_EQ(choice.files().ticketCount, 9);
    // Building directly from the same feed and pattern must give the same bytes, so the choice
    // adds nothing of its own to the fare file.
    EXPECT_EQ(choice.files().fareFile,
              GtfsRouteImport::build(feed->feed, feed->patterns[choice.patternIndex()], TicketNumbering::ByStage).fareFile);
    EXPECT_NE(choice.files().fareFile, byStop);
    // The warning of the missing rule comes with the numbering that uses it.
    choice.chooseNumbering(TicketNumbering::ByStop);
    EXPECT_EQ(choice.files().missingFares.size(), 1u);
}

TEST_F(RouteImportChoiceTest, WarnsOfTheRouteItWouldReplace)
{
    RouteImportChoice choice = choiceOf(QStringLiteral("12_0_0700"));
    EXPECT_FALSE(choice.replacesRoute());
    EXPECT_EQ(choice.replacementWarning(), QString());
    // Written after the choice was made: the answer changes without any call on the choice, so the
    // folder is looked at again on each question.
    writeWholeFile(fareFolder.filePath(QStringLiteral("12.hy3")), "x");
    EXPECT_TRUE(choice.replacesRoute());
    EXPECT_EQ(choice.replacementWarning(), QStringLiteral("系統 12 のデータ（12.hy3、12tp.csv）は置き換えられます。"));
    // Leading zeros name the same file.
    choice.setRouteNumber(QStringLiteral("00012"));
    EXPECT_TRUE(choice.replacesRoute());
    choice.setRouteNumber(QStringLiteral("13"));
    EXPECT_FALSE(choice.replacesRoute());
    // Six digits name 12.hy3 too, but the console cannot type them: nothing is replaced.
    choice.setRouteNumber(QStringLiteral("000012"));
    EXPECT_FALSE(choice.replacesRoute());
    EXPECT_EQ(choice.replacementWarning(), QString());
    EXPECT_FALSE(choice.whyNotWritable().isEmpty());
}

struct RouteNumberCase
{
    const char *name;
    QString routeNumber;
    bool writable;
};

class RouteNumberEntry : public RouteImportChoiceTest, public ::testing::WithParamInterface<RouteNumberCase>
{
};

TEST_P(RouteNumberEntry, IsWritableWhenTheConsoleCanTypeIt)
{
    RouteImportChoice choice = choiceOf(QStringLiteral("12_0_0700"));
    choice.setRouteNumber(GetParam().routeNumber);
    EXPECT_EQ(choice.whyNotWritable().isEmpty(), GetParam().writable) << choice.whyNotWritable().toStdString();
}

// 99999 is the largest number of five digits and 100000 the first with six. 00000 has a permitted
// length but is zero, and an empty entry names nothing.
INSTANTIATE_TEST_SUITE_P(
    Numbers, RouteNumberEntry,
    ::testing::Values(RouteNumberCase{"One", QStringLiteral("1"), true},
                      RouteNumberCase{"FiveDigits", QStringLiteral("99999"), true},
                      RouteNumberCase{"SixDigits", QStringLiteral("100000"), false},
                      RouteNumberCase{"AllZero", QStringLiteral("00000"), false},
                      RouteNumberCase{"Empty", QString(), false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RouteImportChoiceTest, APatternThatCannotBeWrittenSaysWhy)
{
    QTemporaryDir folder;
    const auto small = loadedTestFeed(GtfsTestFeed::small(GtfsTestFeed::Translations::Current), folder.path());
    ASSERT_TRUE(small);
    RouteImportChoice choice(small, fareFolder.path());
    // No pattern has been chosen yet, and that alone must give a reason.
    EXPECT_FALSE(choice.whyNotWritable().isEmpty());
    choice.choosePattern(patternOfTrip(*small, QStringLiteral("T6"))); // 𠮷 is not in code page 932
    // Only the opening words are compared; what follows them is the particular reason.
    EXPECT_TRUE(choice.whyNotWritable().startsWith(u"この並びは読み込めません: ")) << choice.whyNotWritable().toStdString();
}

} // namespace
