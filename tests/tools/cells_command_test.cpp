/*
 * Runs the built unario-tool as a separate process and checks the exit code, output and error text
 * of its cells and render commands. A fixture writes one route's fare file into a temporary folder
 * before each test, and its helper puts the cells command and that folder in front of the test's
 * own options. Tests that need settings or a picture write them into the same folder before they
 * start the tool. The exit codes expected are 0 for success, 1 for a route or section that is
 * refused, and 2 for bad arguments or an unreadable picture.
 */
#include "fare_records.h"
#include "settings_file/settings_file_codec.h"
#include "support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The render test at scale 2 expects 1380 by 614, twice these numbers, but spells them out; change
// both together.
constexpr QSize PanelSize{690, 307};

class CellsCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Route 12: four stops; the third has a zero fare (-1) and a large one in column 4.
        const QByteArray route = FareFile::write({stop(u"始発", 1, {170}),
                                                  stop(u"本町", 2, {190, 170}),
                                                  stop(u"中町", 3, {-1, 180, 170, 20000}),
                                                  stop(u"終点", 4, {230, 210, 180, 170})});
        // The name carries the route number without leading zeros. The file is closed when SetUp
        // returns, so its bytes are flushed before a test starts the tool.
        QFile file(m_dir.filePath(u"12.hy3"_s));
        // A fatal failure in SetUp keeps GoogleTest from running the test body without its fare
        // file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(route);
    }

    ToolRun cells(const QStringList &more)
    {
        return runUnarioTool(QStringList{u"cells"_s, u"--fare-folder"_s, m_dir.path()} + more);
    }

    // GoogleTest makes a new fixture object for each test, so the folder and its files are not
    // shared between tests and go away with the object.
    QTemporaryDir m_dir;
};

// A row is ten cells of four characters with bars between them. The tests put one row of fares
// before five blank ones, which makes the six lines of a full print.
QByteArray blankLines(int count)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += "    |    |    |    |    |    |    |    |    |    \n";
    return lines;
}

TEST_F(CellsCommand, PrintsTheFirstStopOfTheRoute)
{
    // 00012 finds 12.hy3, so leading zeros do not matter. Without --stop the print shows the first
    // stop, whose single fare 170 fills cell 1.
    const ToolRun run = cells({u"--route"_s, u"00012"_s, u"--section"_s, u"1"_s});
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(run.standardOutput,
              " 170|    |    |    |    |    |    |    |    |    \n" + blankLines(5));
    EXPECT_TRUE(run.standardError.isEmpty()) << run.standardError.toStdString();
}

TEST_F(CellsCommand, StepsToTheStopAndDoublesLateAtNight)
{
    // Stop 3 holds -1, 180, 170 and 20000; 180 and 170 come out as 360 and 340.
    const ToolRun run = cells({u"--route"_s, u"12"_s, u"--section"_s, u"2"_s, u"--stop"_s, u"3"_s,
                               u"--late-night"_s});
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // Cell 1 lies below the section; -1 is not doubled; 20000 doubles to 40000 and shows its
    // last four digits.
    EXPECT_EQ(run.standardOutput,
              "    | 360| 340|0000|    |    |    |    |    |    \n" + blankLines(5));
}

struct LateNightCase
{
    const char *name;
    // The late-night value in the settings file; flag is the --late-night of the command line.
    qint16 stored;
    bool flag;
    const char *firstLine;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; without it a failure prints the row as raw bytes.
void PrintTo(const LateNightCase &row, std::ostream *out)
{
    *out << row.name;
}

// WithParamInterface adds the parameter without a second ::testing::Test base, which CellsCommand
// already brings.
class LateNightCells : public CellsCommand, public ::testing::WithParamInterface<LateNightCase>
{
};

// A settings file gives the fares the simulator started with it shows.
TEST_P(LateNightCells, FollowTheSettingsFileAndTheFlagTurnsThemOn)
{
    const LateNightCase &row = GetParam();
    SettingsRecords records;
    // Only the fourth value varies between the cases, so a change in the fares comes from it or
    // from the flag.
    records.ctrlDataInfo = {0, 1, 0, row.stored, 0, 0, 0};
    const QString in4 = m_dir.filePath(u"a.in4"_s);
    QFile file(in4);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SettingsFileCodec().encode(records, SettingsFileCodec::Unencodable::Refuse).bytes);
    // The tool is another process: without the close, bytes still in QFile's buffer would be
    // missing from what it reads.
    file.close();
    QStringList arguments{u"--route"_s, u"12"_s, u"--section"_s, u"1"_s, u"--stop"_s, u"2"_s,
                          u"--settings"_s, in4};
    if (row.flag)
        arguments << u"--late-night"_s;
    const ToolRun run = cells(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // Keeps the first line with its newline. Output without a newline makes indexOf -1, so left(0)
    // is empty and the comparison fails.
    EXPECT_EQ(run.standardOutput.left(run.standardOutput.indexOf('\n') + 1), QByteArray(row.firstLine));
}

// Stop 2 holds 190 and 170, doubled 380 and 340. The two switches do not add up: stored on
// together with the flag stays at 380, not 760.
INSTANTIATE_TEST_SUITE_P(
    States, LateNightCells,
    ::testing::Values(
        LateNightCase{"StoredOff", 0, false, " 190| 170|    |    |    |    |    |    |    |    \n"},
        LateNightCase{"StoredOn", 1, false, " 380| 340|    |    |    |    |    |    |    |    \n"},
        LateNightCase{"StoredOffTurnedOn", 0, true, " 380| 340|    |    |    |    |    |    |    |    \n"},
        LateNightCase{"StoredOnAndTheFlag", 1, true, " 380| 340|    |    |    |    |    |    |    |    \n"}),
    [](const auto &info) { return std::string(info.param.name); });

// Missing writes no file though the settings still name its path, which sets it apart from a file
// that is there but does not decode.
enum class OffPicture { Readable, Unreadable, Missing };

struct OffPictureCase
{
    const char *name;
    OffPicture picture;
    int exitCode;
    const char *error;  // in standard error, empty for none
    // Not looked at when exitCode is not 0, since the test returns before it opens the rendered
    // picture.
    bool userPictureShown;
};

void PrintTo(const OffPictureCase &row, std::ostream *out)
{
    *out << row.name;
}

class OffPictureRender : public CellsCommand, public ::testing::WithParamInterface<OffPictureCase>
{
};

// The settings file's picture of the backlight the console starts with reaches the panel the
// tool puts together without a console, and so does the error of one that cannot be read.
TEST_P(OffPictureRender, ShowsTheSettingsFilesPictureOrItsError)
{
    const OffPictureCase &row = GetParam();
    const QString userPicture = m_dir.filePath(u"off.bmp"_s);
    if (row.picture == OffPicture::Readable) {
        // One plain colour over the whole panel lets a single pixel tell the user's picture from
        // the built-in one.
        QImage navy(PanelSize, QImage::Format_RGB32);
        navy.fill(Qt::darkBlue);
        ASSERT_TRUE(navy.save(userPicture));
    } else if (row.picture == OffPicture::Unreadable) {
        QFile file(userPicture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    SettingsRecords records;
    records.ctrlDataInfo = {0, 1, 0, 0, 0, 0, 0};
    // The pictures of the user's choice, OFF's a file.
    records.panelInfo.PanelCustom = -1;
    records.panelInfo.PanelOffUser = -1;
    records.panelInfo.PanelOffPath = userPicture;
    const QString in4 = m_dir.filePath(u"a.in4"_s);
    QFile file(in4);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SettingsFileCodec().encode(records, SettingsFileCodec::Unencodable::Refuse).bytes);
    file.close();

    const QString picture = m_dir.filePath(u"panel.png"_s);
    const ToolRun run = runUnarioTool({u"render"_s, u"--fare-folder"_s, m_dir.path(), u"--route"_s, u"12"_s,
                                       u"--section"_s, u"1"_s, u"--settings"_s, in4, u"-o"_s, picture});
    EXPECT_EQ(run.exitCode, row.exitCode) << run.standardError.toStdString();
    // An empty expectation is checked too: nothing may appear on standard error, even for the
    // missing picture.
    if (*row.error)
        EXPECT_TRUE(QString::fromUtf8(run.standardError).contains(QString::fromUtf8(row.error)))
            << run.standardError.toStdString();
    else
        EXPECT_TRUE(run.standardError.isEmpty()) << run.standardError.toStdString();
    if (row.exitCode != 0)
        return;
    // Below the cells, right of the strip: the picture itself.
    EXPECT_EQ(QImage(picture).pixelColor(40, 290) == QColor(Qt::darkBlue), row.userPictureShown);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, OffPictureRender,
    ::testing::Values(OffPictureCase{"Readable", OffPicture::Readable, 0, "", true},
                      OffPictureCase{"Unreadable", OffPicture::Unreadable, 2, "エラーコード：481", false},
                      // A file that is not there leaves the built-in picture.
                      OffPictureCase{"Missing", OffPicture::Missing, 0, "", false}),
    [](const ::testing::TestParamInfo<OffPictureCase> &info) { return std::string(info.param.name); });

TEST_F(CellsCommand, LabelsPrintTheCaptions)
{
    const ToolRun run = cells({u"--route"_s, u"12"_s, u"--section"_s, u"1"_s, u"--labels"_s});
    EXPECT_EQ(run.exitCode, 0);
    const QList<QByteArray> lines = run.standardOutput.split('\n');
    // Six printed lines and the empty piece after the last newline.
    ASSERT_EQ(lines.size(), 7);
    // Captions run on across the lines, ten to a line, in full-width digits, so the sixth line
    // covers 51 to 60.
    EXPECT_EQ(QString::fromUtf8(lines[0]), u"１|２|３|４|５|６|７|８|９|１０"_s);
    EXPECT_EQ(QString::fromUtf8(lines[5]), u"５１|５２|５３|５４|５５|５６|５７|５８|５９|６０"_s);
}

struct RefusedCase
{
    const char *name;
    const char *route;
    const char *section;
    const char *message;
};

class RefusedCells : public CellsCommand, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedCells, PrintTheRouteSetsMessageAndExit1)
{
    const RefusedCase &row = GetParam();
    const ToolRun run = cells({u"--route"_s, QString::fromUtf8(row.route), u"--section"_s,
                               QString::fromUtf8(row.section)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardOutput.isEmpty());
    // The whole text is compared, and it is expected in Japanese even though runUnarioTool sets
    // LANG to C.UTF-8.
    EXPECT_EQ(QString::fromUtf8(run.standardError), QString::fromUtf8(row.message));
}

// Route 7 has no file in the folder. Route 12 has four stops, and a section at the last of them is
// already too far.
INSTANTIATE_TEST_SUITE_P(
    Routes, RefusedCells,
    ::testing::Values(RefusedCase{"Missing", "7", "1", "指定した系統のデータがありません...\n"},
                      RefusedCase{"SectionAtTheLastStop", "12", "4",
                                  "指定した区間はデータの数よりも多いです...\n  解決法：正しい区間を入力して下さい.\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CellsCommand, BadArgumentsAreErrors)
{
    // In turn: no --section, a stop past the route's four, and a stop that is no number. Each must
    // give a single error line.
    for (const QStringList &arguments :
         {QStringList{u"--route"_s, u"12"_s}, QStringList{u"--route"_s, u"12"_s, u"--section"_s, u"1"_s, u"--stop"_s, u"9"_s},
          QStringList{u"--route"_s, u"12"_s, u"--section"_s, u"1"_s, u"--stop"_s, u"x"_s}}) {
        const ToolRun run = cells(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.standardError.startsWith("error: ")) << run.standardError.toStdString();
        EXPECT_EQ(run.standardError.count('\n'), 1);
    }
}

struct ScaleCase
{
    const char *name;
    const char *value;
};

void PrintTo(const ScaleCase &row, std::ostream *out)
{
    *out << row.name;
}

class RenderScale : public CellsCommand, public ::testing::WithParamInterface<ScaleCase>
{
};

TEST_P(RenderScale, OutsideOneToFourIsAnError)
{
    const QString picture = m_dir.filePath(u"panel.png"_s);
    const ToolRun run = runUnarioTool({u"render"_s, u"--fare-folder"_s, m_dir.path(), u"--route"_s,
                                       u"12"_s, u"--section"_s, u"1"_s, u"-o"_s, picture,
                                       u"--scale"_s, QString::fromUtf8(GetParam().value)});
    EXPECT_EQ(run.exitCode, 2);
    const QByteArray error = "error: --scale needs a number from 1 to 4, not \""
        + QByteArray(GetParam().value) + '"';
    EXPECT_TRUE(run.standardError.startsWith(error)) << run.standardError.toStdString();
    // A refused scale must not leave a picture behind, not even an empty file.
    EXPECT_FALSE(QFile::exists(picture));
}

// nan and inf are words a number parser may accept, and nan compares false with both bounds, so a
// test for below 1 or above 4 alone would let it through. 0.99 and 4.01 lie just outside the
// range.
INSTANTIATE_TEST_SUITE_P(
    Values, RenderScale,
    ::testing::Values(ScaleCase{"NotANumber", "nan"}, ScaleCase{"NotANumberInCapitals", "NaN"},
                      ScaleCase{"Infinite", "inf"}, ScaleCase{"NegativeInfinite", "-inf"},
                      ScaleCase{"JustBelowOne", "0.99"}, ScaleCase{"JustAboveFour", "4.01"},
                      ScaleCase{"Word", "x"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CellsCommand, RenderWritesTheWindowAtItsScale)
{
    const QString picture = m_dir.filePath(u"panel.png"_s);
    const ToolRun run = runUnarioTool({u"render"_s, u"--fare-folder"_s, m_dir.path(), u"--route"_s,
                                       u"12"_s, u"--section"_s, u"1"_s, u"-o"_s, picture,
                                       u"--scale"_s, u"2"_s});
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(QImage(picture).size(), QSize(1380, 614));
}

} // namespace
