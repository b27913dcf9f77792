/*
 * Runs RouteSet against a real fare file in a temporary folder and a panel that writes each call
 * down as text, so a whole route change can be compared as one ordered list. The fixture puts a
 * five-stop 12.hy3 in its folder; a test then calls set(), which runs a new RouteSet over the
 * fixture's route data and panel, and looks at both afterwards. Recorded steps pile up over
 * several set() calls within one test. Refused routes, an interrupted file replacement and the
 * reading of section text are covered too.
 */
#include "fare/route_set.h"
#include "fare_fixture.h"
#include "platform/file_replacement.h"
#include "support/dying_file_system_calls.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Comparing the whole list checks order, arguments and the absence of extra calls at once. The
// pause is written down instead of waited for, so a successful run does not hold the test up for
// its 3000 ms.
class RecordingPanel : public RouteSetPanel
{
public:
    void playRouteSetSound() override { steps << QStringLiteral("sound"); }
    void loadAnnouncements(const QString &folder, const QString &routeFileName) override
    {
        // Folder and name are joined with nothing between them, so the second slash in the
        // expected "/ann/12" has to come from the arguments, although the test gives the folder as
        // "/ann".
        steps << u"announcements " + folder + routeFileName;
    }
    void showOnStrip(const QString &text) override { steps << u"strip " + text; }
    void lightAllCells() override { steps << QStringLiteral("lamp test"); }
    void pauseForLampTest(int milliseconds) override { steps << u"pause " + QString::number(milliseconds); }
    void zeroAllCells() override { steps << QStringLiteral("zero"); }
    void enableStepping() override { steps << QStringLiteral("enable"); }
    void setPreviewDate(const QString &date) override { steps << u"date " + date; }
    // The answer is always true, so a run in these tests never meets a stop that cannot be shown.
    bool showStop(int n) override
    {
        steps << u"show " + QString::number(n);
        return true;
    }
    void showMessage(const QString &text) override { steps << u"message " + text; }

    QStringList steps;
};

class RouteSetTest : public ::testing::Test
{
protected:
    // The file is closed, and so flushed, when the local QFile goes out of scope at the end of
    // this method, before the test body reads it.
    void SetUp() override
    {
        QFile file(m_dir.filePath(QStringLiteral("12.hy3")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FareFile::write(numberedStops(5)));
    }

    // A null folder stands for the fixture's own. RouteSet is made anew on each call, so what
    // carries over from one call to the next lies in m_route, m_panel and the folder's files.
    bool set(const QString &route, const QString &section, QString folder = QString())
    {
        if (folder.isNull())
            folder = m_dir.path();
        return RouteSet(m_route, m_panel)
            .run({folder, QStringLiteral("/ann"), route, section, QStringLiteral("12-20-2026")});
    }

    // GoogleTest builds a new fixture for each test, so files a test adds or replaces here are not
    // seen by another; the folder is deleted with the fixture.
    QTemporaryDir m_dir;
    RouteData m_route;
    RecordingPanel m_panel;
};

TEST_F(RouteSetTest, RunsItsStepsInOrder)
{
    ASSERT_TRUE(set(QStringLiteral("00012"), QStringLiteral("4")));
    EXPECT_EQ(m_panel.steps,
              (QStringList{QStringLiteral("sound"), QStringLiteral("announcements /ann/12"),
                           QStringLiteral("strip 系統選別中"), QStringLiteral("lamp test"),
                           QStringLiteral("pause 3000"), QStringLiteral("zero"),
                           QStringLiteral("enable"), QStringLiteral("date 12-20-2026"),
                           QStringLiteral("show 4")}));
    // The number is kept as typed, while the file and the announcements are looked up without the
    // leading zeros: "00012" loads 12.hy3.
    EXPECT_EQ(m_route.RouteNumber, QStringLiteral("00012"));
    EXPECT_EQ(m_route.SectionNumber, 4);
    // CurrentStop is one less than the section: section 4 gives 3, yet the panel is asked to show
    // 4.
    EXPECT_EQ(m_route.CurrentStop, 3);
}

TEST_F(RouteSetTest, FolderWithOrWithoutItsSeparatorLoadsTheSameFile)
{
    EXPECT_TRUE(set(QStringLiteral("12"), QStringLiteral("1"), m_dir.path() + u'/'));
    EXPECT_TRUE(set(QStringLiteral("12"), QStringLiteral("1"), m_dir.path()));
    // A folder written on another system ends in its separator.
    EXPECT_TRUE(set(QStringLiteral("12"), QStringLiteral("1"), m_dir.path() + u'\\'));
    // A closing backslash is replaced by a slash and the inner one stays; adding a slash after it
    // would make a folder name that does not exist here.
    EXPECT_EQ(RouteSet::folderWithSeparator(QStringLiteral("C:\\data\\")), QStringLiteral("C:\\data/"));
    EXPECT_EQ(RouteSet::folderWithSeparator(QStringLiteral("/data/")), QStringLiteral("/data/"));
    EXPECT_EQ(RouteSet::folderWithSeparator(QStringLiteral("/data")), QStringLiteral("/data/"));
    // No folder stays no folder: a slash added to it would name the root.
    EXPECT_EQ(RouteSet::folderWithSeparator(QString()), QString());
}

TEST_F(RouteSetTest, FinishesAnImportThatDiedOnceItsFilesWereCommitted)
{
    DyingFileSystemCalls dying;
    FileReplacement replacement(dying);
    replacement.add(m_dir.filePath(QStringLiteral("12.hy3")), FareFile::write(numberedStops(7)));
    replacement.add(m_dir.filePath(QStringLiteral("12tp.csv")), "announcements");
    // The commit has to report a problem, or the replacement was not cut short and the rest of the
    // test would prove nothing.
    EXPECT_FALSE(replacement.commit().isEmpty());

    ASSERT_TRUE(set(QStringLiteral("12"), QStringLiteral("1")));
    // Seven stops instead of the five from SetUp() show that the run completed the replacement
    // before it read the fare file.
    EXPECT_EQ(m_route.StopCount, 7);
    // Hidden files are listed as well, so a working file left behind by the replacement would fail
    // the comparison.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("12.hy3"), QStringLiteral("12tp.csv")}));
}

struct RefusedCase
{
    const char *name;
    QString route;
    QString section;
    QString message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failure would print the row as raw bytes.
void PrintTo(const RefusedCase &row, std::ostream *out)
{
    *out << row.name;
}

class RefusedRouteSets : public RouteSetTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedRouteSets, ShowTheirMessageAndStopBeforeTheAnnouncements)
{
    const RefusedCase &row = GetParam();
    // This row needs a file that exists but holds no stops, which two zero bytes give. The row for
    // route 7 relies on there being no file at all.
    if (row.route == u"0") {
        QFile empty(m_dir.filePath(QStringLiteral("0.hy3")));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.write(QByteArray(2, '\0'));
    }
    EXPECT_FALSE(set(row.route, row.section));
    // Fatal on purpose, because back() on an empty list is undefined.
    ASSERT_FALSE(m_panel.steps.isEmpty());
    EXPECT_EQ(m_panel.steps.back(), u"message " + row.message);
    EXPECT_EQ(m_panel.steps, (QStringList{QStringLiteral("sound"), u"message " + row.message}));
    EXPECT_FALSE(m_panel.steps.contains(QStringLiteral("lamp test")));
    // The typed number is taken over even though the route is refused.
    EXPECT_EQ(m_route.RouteNumber, row.route);
}

// Route 12 has five stops and section 5 is refused, while RunsItsStepsInOrder gets through with
// section 4: the section must be smaller than the stop count.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RefusedRouteSets,
    ::testing::Values(
        RefusedCase{"Missing", QStringLiteral("7"), QStringLiteral("1"),
                    QStringLiteral("指定した系統のデータがありません...")},
        RefusedCase{"Empty", QStringLiteral("0"), QStringLiteral("1"),
                    QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...")},
        RefusedCase{"SectionAtTheLastStop", QStringLiteral("12"), QStringLiteral("5"),
                    QStringLiteral("指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.")}),
    [](const auto &info) { return std::string(info.param.name); });

// There is no 99.hy3, so the second call fails after it has stored the number and the section but
// before it touches the stop table. The route data then pairs route 99, section 3, with the five
// stops of route 12.
TEST_F(RouteSetTest, RefusedRouteSetKeepsTheOldRouteButTakesTheNewNumbers)
{
    ASSERT_TRUE(set(QStringLiteral("12"), QStringLiteral("2")));
    EXPECT_FALSE(set(QStringLiteral("99"), QStringLiteral("3")));
    EXPECT_EQ(m_route.RouteNumber, QStringLiteral("99"));
    EXPECT_EQ(m_route.SectionNumber, 3);
    EXPECT_EQ(m_route.StopCount, 5);
    EXPECT_EQ(m_route.fareTable().at(2).StopName, QStringLiteral("停留所2"));
}

struct SectionCase
{
    const char *name;
    QString text;
    qint16 section;
};

class SectionNumbers : public ::testing::TestWithParam<SectionCase>
{
};

// The result stays within 1 to 300: no text and "0" give 1, "301" gives 300. The text of 21 digits
// is too large for a 64-bit integer and must still end at 300, not fall back to 1 as a failed
// conversion might.
TEST_P(SectionNumbers, AreClampedToTheTable)
{
    EXPECT_EQ(RouteSet::sectionNumberOf(GetParam().text), GetParam().section);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SectionNumbers,
    ::testing::Values(SectionCase{"Empty", QString(), 1}, SectionCase{"Zero", QStringLiteral("0"), 1},
                      SectionCase{"LeadingZeros", QStringLiteral("007"), 7},
                      SectionCase{"Largest", QStringLiteral("300"), 300},
                      SectionCase{"JustAbove", QStringLiteral("301"), 300},
                      SectionCase{"ThreeNines", QStringLiteral("999"), 300},
                      SectionCase{"VeryLong", QStringLiteral("123456789012345678901"), 300}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
