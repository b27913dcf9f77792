/*
 * Runs the built command line tool as a separate process and judges the pictures it writes. A
 * fixture puts a three-stop fare file for route 12 into its folder, and render starts the tool
 * there with a fixed set of arguments plus those of the test, then loads the picture. Most tests
 * draw two pictures and ask only whether they are equal or differ, so no reference images are
 * needed; sizes, exit codes and error lines are compared exactly.
 */
#include "fare_records.h"
#include "support/file_fixture.h"
#include "support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Route 12 exists here only through this file, whose name matches the number that render passes as
// the route.
class RenderCommand : public FileFixture
{
protected:
    void SetUp() override
    {
        writeFile(u"12.hy3"_s, FareFile::write({stop(u"始発", 1, {170}), stop(u"本町", 2, {190, 170}),
                                                stop(u"終点", 3, {230, 210, 180})}));
    }

    // Kept out of SetUp so that a test can draw the route both without and with announcements. The
    // text is encoded as code page 932, not UTF-8.
    void writeAnnouncements()
    {
        writeFile(u"12tp.csv"_s, Cp932Codec().encode(u"次は、本町です。,1,1\r\n次は、終点です。,1,1\r\n"_s).bytes);
    }

    // The tool's run in the fixture's folder, which then holds the announcements too, and the
    // picture it wrote: a null image when it wrote none.
    std::pair<ToolRun, QImage> render(const QStringList &more, const QString &name = u"out.png"_s)
    {
        // The test's arguments come last. An option given again therefore follows the fixed one,
        // which the tests with a second route or fare folder count on, and an option without a
        // value is really the last word on the line.
        const QString picture = m_dir.filePath(name);
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.start(QStringLiteral(UNARIO_TOOL_PATH),
                      QStringList{u"render"_s, u"--fare-folder"_s, m_dir.path(), u"--route"_s, u"12"_s,
                                  u"--section"_s, u"1"_s, u"-o"_s, picture}
                          + more);
        // Waits up to 30 seconds; a tool that hangs or does not start fails the test here.
        EXPECT_TRUE(process.waitForFinished(30000));
        const ToolRun run{process.exitCode(), process.readAllStandardOutput(),
                          process.readAllStandardError()};
        // QImage gives a null image for a file that is missing or cannot be read, so callers check
        // for null before comparing pictures.
        return {run, QImage(picture)};
    }
};

struct WindowCase
{
    const char *name;
    QStringList arguments;
    QSize size;
};

void PrintTo(const WindowCase &row, std::ostream *out)
{
    *out << row.name;
}

class RenderedWindow : public RenderCommand, public ::testing::WithParamInterface<WindowCase>
{
};

// Standard error must be empty, so even a warning beside a good picture fails the test.
TEST_P(RenderedWindow, HasTheWindowsSize)
{
    const auto [run, picture] = render(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.isEmpty()) << run.standardError.toStdString();
    EXPECT_EQ(picture.size(), GetParam().size);
}

// At scale 2 both sides double: 353 by 173 becomes 706 by 346. The options pages are 0 to 5, and
// the first and last share one size.
INSTANTIATE_TEST_SUITE_P(
    Windows, RenderedWindow,
    ::testing::Values(WindowCase{"Panel", {u"--window"_s, u"panel"_s}, QSize(690, 307)},
                      WindowCase{"Console", {u"--window"_s, u"console"_s}, QSize(353, 173)},
                      WindowCase{"ConsoleAtTwice", {u"--window"_s, u"console"_s, u"--scale"_s, u"2"_s},
                                 QSize(706, 346)},
                      WindowCase{"FirstOptionsPage", {u"--options-page"_s, u"0"_s}, QSize(638, 374)},
                      WindowCase{"LastOptionsPage", {u"--options-page"_s, u"5"_s}, QSize(638, 374)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RenderCommand, WithoutAWindowItDrawsThePanel)
{
    const QImage byDefault = render({}, u"default.png"_s).second;
    const QImage panel = render({u"--window"_s, u"panel"_s}, u"panel.png"_s).second;
    // Two null images compare equal, so without this check two failed runs would pass.
    ASSERT_FALSE(byDefault.isNull());
    EXPECT_EQ(byDefault, panel);
}

TEST_F(RenderCommand, EveryOptionsPageShowsItsOwnControls)
{
    QSet<QByteArray> pages;
    for (int page = 0; page < 6; ++page) {
        const QImage picture = render({u"--options-page"_s, QString::number(page)}).second;
        ASSERT_FALSE(picture.isNull()) << page;
        // The bytes are copied into the set, since the picture is gone after this turn. All pages
        // write the same file, so a picture left over from the page before would count once and
        // the total would fall short of six.
        pages.insert(QByteArray(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()));
    }
    EXPECT_EQ(pages.size(), 6);
}

TEST_F(RenderCommand, TheConsoleShowsTheRoutesAnnouncementsReadyToSpeak)
{
    // Without a voice the announcement group stays greyed out whether or not the route has
    // announcements; the picture is of the console a user has, which speaks them.
    const QImage without = render({u"--window"_s, u"console"_s}, u"without.png"_s).second;
    // Must come after the first picture, which is the one without announcements.
    writeAnnouncements();
    const QImage with = render({u"--window"_s, u"console"_s}, u"with.png"_s).second;
    ASSERT_FALSE(without.isNull());
    // Equal sizes make sure that the difference below is in what is drawn.
    ASSERT_EQ(with.size(), without.size());
    EXPECT_NE(with, without);
}

// The console's picture is of the console the route was typed into: its keypad's displays and
// its late-night check show what was given.
TEST_F(RenderCommand, TheConsoleShowsTheRouteAsTypedAndTheLateNightCheck)
{
    const QStringList console{u"--window"_s, u"console"_s};
    const auto [plainRun, plain] = render(console, u"plain.png"_s);
    // The route is given twice, first as 12 and then as 00012, and the later one must be what the
    // keypad shows.
    const auto [paddedRun, padded] = render(console + QStringList{u"--route"_s, u"00012"_s}, u"padded.png"_s);
    const auto [lateRun, late] = render(console + QStringList{u"--late-night"_s}, u"late.png"_s);
    // A failed run gives a null image, which differs from any real one and would satisfy the
    // comparisons below.
    for (const ToolRun &run : {plainRun, paddedRun, lateRun})
        ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_NE(padded, plain);
    EXPECT_NE(late, plain);
}

// The fare folder given is the one the options show.
TEST_F(RenderCommand, TheFoldersPageShowsTheFareFolderGiven)
{
    const QImage given = render({u"--options-page"_s, u"0"_s}, u"given.png"_s).second;
    // The same folder with a slash at its end: only the text differs, so the pictures can differ
    // only if the page shows the path as given.
    const QImage separated =
        render({u"--options-page"_s, u"0"_s, u"--fare-folder"_s, m_dir.path() + u'/'}, u"separated.png"_s).second;
    ASSERT_FALSE(given.isNull());
    ASSERT_FALSE(separated.isNull());
    EXPECT_NE(given, separated);
}

struct BadSubjectCase
{
    const char *name;
    QStringList arguments;
    const char *error;  // what the line starts with
};

void PrintTo(const BadSubjectCase &row, std::ostream *out)
{
    *out << row.name;
}

class BadSubject : public RenderCommand, public ::testing::WithParamInterface<BadSubjectCase>
{
};

// Exit code 2 stands for bad arguments here, and the single newline means one error line and no
// usage text after it. The file is looked for as well, since a null image could also come from a
// broken picture.
TEST_P(BadSubject, IsAnErrorAndWritesNothing)
{
    const auto [run, picture] = render(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.standardError.startsWith(QByteArray("error: ").append(GetParam().error)))
        << run.standardError.toStdString();
    EXPECT_EQ(run.standardError.count('\n'), 1);
    EXPECT_TRUE(picture.isNull());
    EXPECT_FALSE(QFile::exists(m_dir.filePath(u"out.png"_s)));
}

// Pages 6 and -1 lie just outside the range. In the last case each option is valid alone, so only
// the combination can be refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadSubject,
    ::testing::Values(
        BadSubjectCase{"UnknownWindow", {u"--window"_s, u"options"_s},
                       "--window needs panel or console, not \"options\""},
        BadSubjectCase{"WindowWithoutValue", {u"--window"_s}, "--window needs a value"},
        BadSubjectCase{"PageBeyondTheLast", {u"--options-page"_s, u"6"_s},
                       "--options-page needs a page from 0 to 5, not \"6\""},
        BadSubjectCase{"PageBelowTheFirst", {u"--options-page"_s, u"-1"_s},
                       "--options-page needs a page from 0 to 5, not \"-1\""},
        BadSubjectCase{"PageNotANumber", {u"--options-page"_s, u"two"_s},
                       "--options-page needs a page from 0 to 5, not \"two\""},
        BadSubjectCase{"WindowAndPage", {u"--window"_s, u"console"_s, u"--options-page"_s, u"1"_s},
                       "--window and --options-page cannot be given together"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RenderCommand, AValueThatLooksLikeAnOptionBelongsToTheOptionBeforeIt)
{
    // "--route --window" is a route text, refused by the route set, not a window to draw.
    const QString picture = m_dir.filePath(u"out.png"_s);
    // Does not use render, which would put a valid route before this one.
    const ToolRun run = runUnarioTool({u"render"_s, u"--fare-folder"_s, m_dir.path(), u"--route"_s,
                                       u"--window"_s, u"--section"_s, u"1"_s, u"-o"_s, picture});
    // Were --window read as an option, --section would be its bad value and the exit code 2. Exit
    // code 1 shows that the arguments were accepted and the route was refused.
    EXPECT_EQ(run.exitCode, 1) << run.standardError.toStdString();
    EXPECT_FALSE(QFile::exists(picture));
}

} // namespace
