/*
 * Runs the tool through its command line and judges it by exit code, standard output and standard
 * error. A ride needs a folder made by an import, so the tests that ride first import route 11
 * into a temporary folder and stop there if that fails. Two of them then delete one imported file
 * to see what the ride falls back on. The refusals need no import: they expect exit code 2 and a
 * single error line.
 */
#include "support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Route 11 of the published feed's cut, imported as a data author imports it.
ToolRun importRoute11(const QString &folder)
{
    // The exit code is left to the callers, which assert it before they ride, so that a failed
    // import is not mistaken for a fault of the ride.
    return runUnarioTool({u"gtfs"_s, u"import"_s, QStringLiteral(UNARIO_GIFU_FEED), u"--route"_s, u"11"_s,
                          u"--route-number"_s, u"11"_s, u"-o"_s, folder});
}

// A cut of a published feed, imported and ridden the way a data author checks it.
TEST(RideCommand, RidesATripImportedFromAFeed)
{
    // QTemporaryDir deletes its folder when it goes out of scope, so it has to outlive the runs
    // that use the folder.
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"route"_s);
    const ToolRun imported = importRoute11(folder);
    ASSERT_EQ(imported.exitCode, 0) << imported.standardError.toStdString();
    // The times expected below come from this file; a ride without it starts at 00:00:00 on fixed
    // times.
    ASSERT_TRUE(QDir(folder).exists(u"11trips.csv"_s));

    const ToolRun ride = runUnarioTool({u"ride"_s, u"--fare-folder"_s, folder, u"--route"_s, u"11"_s});
    ASSERT_EQ(ride.exitCode, 0) << ride.standardError.toStdString();
    // Skipping empty parts drops the piece after the final newline, so the size of the list is the
    // number of events.
    const QStringList lines = QString::fromUtf8(ride.standardOutput).split(u'\n', Qt::SkipEmptyParts);
    // 23 stops: 22 departures, 21 arrivals, the last stop and the end.
    EXPECT_EQ(lines.filter(u"\tdeparture\t"_s).size(), 22);
    // The first stop is only left and the last has a kind of its own, hence 23 - 2 = 21. The tabs
    // in the filter keep it to the kind's own field.
    EXPECT_EQ(lines.filter(u"\tarrival\t"_s).size(), 21);
    // Guards the front, the back and the index size() - 2 used below.
    ASSERT_GT(lines.size(), 2);
    // The fields are time, kind, stop counted from 1, stop name, then one field per Japanese
    // announcement and the English last. This departure has two announcements, so it has one field
    // more than the last stop.
    EXPECT_EQ(lines.front(), u"10:06:00\tdeparture\t1\tＪＲ岐阜駅南口\tこのバスは、西回り　ＪＲ岐阜駅南口行きです。\t"
                             "次は、朝日大学病院前です。\tThe next stop is Asahidaigaku Byoin-mae(Asahi Univ. Hospital)."_s);
    EXPECT_EQ(lines[lines.size() - 2], u"10:34:00\tlast-stop\t23\tＪＲ岐阜駅南口\t終点、ＪＲ岐阜駅南口です。\t"
                                       "This is the last stop, JR Gifueki-minamiguchi(JR Gifu Sta.-south entrance)."_s);
    EXPECT_EQ(lines.back(), u"10:34:00\tend\t23\tＪＲ岐阜駅南口"_s);

    // Names the trip that the first run took by itself, so both runs should give the same events.
    const ToolRun json = runUnarioTool({u"ride"_s, u"--fare-folder"_s, folder, u"--route"_s, u"11"_s,
                                        u"--trip"_s, u"1全日_10時06分_系統112001"_s, u"--json"_s});
    ASSERT_EQ(json.exitCode, 0) << json.standardError.toStdString();
    // Trimmed first, as the final newline would otherwise add an empty element and put the count
    // one too high.
    const QByteArrayList objects = json.standardOutput.trimmed().split('\n');
    ASSERT_EQ(objects.size(), lines.size());
    EXPECT_TRUE(objects.back().contains("\"event\":\"end\"")) << objects.back().toStdString();
    // The two entries are the two Japanese announcements of the first line above, counted from 1.
    EXPECT_TRUE(objects.front().contains("\"announcementEntries\":[1,2]")) << objects.front().toStdString();
}

// A route without English names says its stops in Latin letters from their readings.
TEST(RideCommand, AStopWithoutAnEnglishNameIsSaidInLatinLettersOfItsReading)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"route"_s);
    ASSERT_EQ(importRoute11(folder).exitCode, 0);
    // QFile::remove also fails when there is no such file, so this proves that the import had
    // written one.
    ASSERT_TRUE(QFile::remove(folder + u"/english_names.csv"_s));
    const QStringList ride{u"ride"_s, u"--fare-folder"_s, folder, u"--route"_s, u"11"_s};
    // Both texts differ from the "Asahidaigaku Byoin-mae(Asahi Univ. Hospital)" of the feed, so a
    // name still taken from there would fail.
    const struct
    {
        QStringList options;
        QString english;
    } cases[] = {
        {{}, u"The next stop is Asahidaigakubyoin-mae."_s},
        {{u"--macrons"_s}, u"The next stop is Asahidaigakubyōin-mae."_s},
    };
    for (const auto &c : cases) {
        const ToolRun run = runUnarioTool(ride + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        const QString first = QString::fromUtf8(run.standardOutput).section(u'\n', 0, 0);
        // The tab before the text makes it the whole last field, not just the end of a longer one.
        EXPECT_TRUE(first.endsWith(u"\t"_s + c.english)) << first.toStdString();
    }
}

// Pacing may change when the lines are written, but not what they say.
TEST(RideCommand, PacedRideGivesTheSameEvents)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"route"_s);
    ASSERT_EQ(importRoute11(folder).exitCode, 0);
    // Without the timetable, three stops a second apart at ×60.
    ASSERT_TRUE(QFile::remove(folder + u"/11trips.csv"_s));
    const QStringList common{u"ride"_s, u"--fare-folder"_s, folder, u"--route"_s, u"11"_s,
                             u"--between"_s, u"6"_s, u"--dwell"_s, u"0"_s};
    const ToolRun whole = runUnarioTool(common);
    const ToolRun paced = runUnarioTool(common + QStringList{u"--speed"_s, u"60"_s});
    ASSERT_EQ(paced.exitCode, 0) << paced.standardError.toStdString();
    EXPECT_EQ(paced.standardOutput.toStdString(), whole.standardOutput.toStdString());
    // Two empty outputs would be equal as well; this rules that out and shows where a ride without
    // a timetable starts.
    EXPECT_TRUE(whole.standardOutput.startsWith("00:00:00\tdeparture\t1\t"));
}

// The name becomes part of the test's name, so it may hold only letters and digits. The saying is
// the start of the message after "error: "; what follows it is not compared.
struct RefusalCase
{
    const char *name;
    QStringList arguments;
    QByteArray saying;
};

class RideRefusal : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(RideRefusal, SaysWhyInOneLine)
{
    const ToolRun run = runUnarioTool(QStringList{u"ride"_s} + GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    // Nothing may reach standard output, or a reader of the events would take a refused ride for a
    // begun one.
    EXPECT_TRUE(run.standardOutput.isEmpty());
    EXPECT_TRUE(run.standardError.startsWith(QByteArray("error: " + GetParam().saying))) << run.standardError.toStdString();
    EXPECT_EQ(run.standardError.count('\n'), 1);
}

// The first case shows the path that is looked for: the fare folder, then the route number with
// .hy3. The two with /tmp must complain of the option, not of a file that cannot be read.
INSTANTIATE_TEST_SUITE_P(
    Misuses, RideRefusal,
    ::testing::Values(
        RefusalCase{"NoFareFile", {u"--fare-folder"_s, u"/nonexistent"_s, u"--route"_s, u"7"_s},
                    "cannot read /nonexistent/7.hy3"},
        RefusalCase{"SpeedNotOffered", {u"--fare-folder"_s, u"/tmp"_s, u"--route"_s, u"7"_s, u"--speed"_s, u"3"_s},
                    "--speed \"3\" is none of 1, 2, 5, 10, 30, 60"},
        RefusalCase{"NotARouteNumber", {u"--fare-folder"_s, u"/tmp"_s, u"--route"_s, u"000"_s},
                    "--route \"000\" is not a route number"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
