/*
 * Runs the tool's strip command and compares what it prints or saves with the picture a fresh
 * StripEngine gives for the same name and options. Because both sides draw with the same engine,
 * those comparisons check the arguments and the output, not the glyphs. One test with literal rows
 * and one that places cells at fixed tops check the drawing itself. The last group checks that bad
 * arguments end with exit code 2, one error line and no output.
 */
#include "fake_scroll_clock.h"

#include "controls/strip_engine.h"

#include <QImage>
#include <QTemporaryDir>

#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

ToolRun runTool(const QStringList &arguments)
{
    return runUnarioTool(QStringList{u"strip"_s} + arguments);
}

// The name picture of a fresh strip, as the tool is to print it.
QByteArray expectedAscii(const QString &text, qint16 mode, qint16 fontMode, bool bold)
{
    // The strip is new for each call and its clock is never advanced; a name too tall for the
    // frame is still read whole from namePicture().
    StripEngine strip(std::make_unique<FakeScrollClock>());
    strip.setMode(mode);
    strip.setFontMode(fontMode);
    strip.setFontBold(bold);
    strip.showName(text);
    QByteArray ascii;
    for (int y = 0; y < strip.namePicture().height(); ++y) {
        for (int x = 0; x < 37; ++x)
            ascii += strip.namePicture().pixel(x, y) == strip.dotRgb() ? '#' : '.';
        ascii += '\n';
    }
    return ascii;
}

// An ASSERT here ends only this function, so the caller goes on with its own comparison after a
// failure.
void expectPictureLines(const QByteArray &output, int rows)
{
    ASSERT_TRUE(output.endsWith('\n'));
    // Without dropping the final newline, split would add an empty last line and the count would
    // be one too high.
    const QList<QByteArray> lines = output.chopped(1).split('\n');
    ASSERT_EQ(lines.size(), rows);
    for (const QByteArray &line : lines) {
        ASSERT_EQ(line.size(), 37);
        for (const char c : line)
            ASSERT_TRUE(c == '#' || c == '.') << line.toStdString();
    }
}

struct AsciiCase
{
    const char *name;
    QString text;
    QStringList options;
    qint16 mode;
    qint16 fontMode;
    bool bold;
    int rows;
};

void PrintTo(const AsciiCase &row, std::ostream *out)
{
    *out << row.name;
}

class StripToolAscii : public ::testing::TestWithParam<AsciiCase>
{
};

TEST_P(StripToolAscii, PrintsNamePictureRowByRow)
{
    const AsciiCase &row = GetParam();
    const ToolRun run = runTool(QStringList{row.text} + row.options + QStringList{u"--ascii"_s});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    expectPictureLines(run.standardOutput, row.rows);
    EXPECT_EQ(run.standardOutput, expectedAscii(row.text, row.mode, row.fontMode, row.bold));
}

// Two one-byte characters share a cell, so 32 of them make 16 cells of 32 pixels, 512 rows. The
// two-cell names and the empty one give the frame's 192.
INSTANTIATE_TEST_SUITE_P(
    Names, StripToolAscii,
    ::testing::Values(
        AsciiCase{"TwoCellsClose", u"駅前"_s, {}, 2, 0, false, 192},
        AsciiCase{"TwoCellsWide", u"駅前"_s, {u"--mode"_s, u"1"_s}, 1, 0, false, 192},
        AsciiCase{"MinchoBold", u"駅１"_s, {u"--font-mode"_s, u"1"_s, u"--bold"_s}, 2, 1, true, 192},
        AsciiCase{"SevenCellsAreTallerThanTheFrame", u"東西南北中央駅"_s, {}, 2, 0, false, 224},
        AsciiCase{"SixteenCells", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"_s, {}, 2, 0, false, 512},
        AsciiCase{"EmptyName", QString(), {}, 2, 0, false, 192}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StripTool, ALitDotIsAHashAtItsPixel)
{
    const ToolRun run = runTool({u"駅"_s, u"--ascii"_s});
    const QList<QByteArray> lines = run.standardOutput.split('\n');
    // The final newline leaves an empty entry after the last row, so the list may be longer than
    // 192.
    ASSERT_GE(lines.size(), 192);
    for (int y = 0; y < 192; ++y) {
        // A single 32-pixel cell stands in the middle of the 192 rows: (192 - 32) / 2 = 80, so it
        // takes rows 80 to 111.
        if (y < 80 || y >= 112) {
            EXPECT_FALSE(lines.at(y).contains('#')) << y;
        }
    }
    // The second glyph row of 駅, on a 2-pixel pitch from x = 2, and the gap below it.
    EXPECT_EQ(lines.at(82), "......#.#.#.#.#.#.#...#.#.#.#.#......");
    EXPECT_EQ(lines.at(83), ".....................................");
}

TEST(StripTool, WritesTheSamePixelsAsPng)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"strip.png"_s);
    const ToolRun run = runTool({u"駅前"_s, u"-o"_s, path});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardOutput.isEmpty());
    const QImage png(path);
    ASSERT_EQ(png.size(), QSize(37, 192));
    StripEngine strip(std::make_unique<FakeScrollClock>());
    strip.showName(u"駅前"_s);
    // QImage compares the format as well as the pixels, and a PNG may load in another format than
    // the 32-bit one compared here.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), strip.namePicture());
}

struct WholeCellsCase
{
    const char *name;
    QString text;
    std::vector<std::pair<QString, int>> cells;  // text and top of each cell
    int rows;
};

void PrintTo(const WholeCellsCase &row, std::ostream *out)
{
    *out << row.name;
}

class StripToolWholeCells : public ::testing::TestWithParam<WholeCellsCase>
{
};

// A one-byte character beside a two-byte one is drawn alone, and the two-byte one whole.
TEST_P(StripToolWholeCells, NoCellHoldsHalfACharacter)
{
    const WholeCellsCase &row = GetParam();
    const ToolRun run = runTool({row.text, u"--ascii"_s});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    expectPictureLines(run.standardOutput, row.rows);
    StripEngine strip(std::make_unique<FakeScrollClock>());
    QImage expected(37, row.rows, QImage::Format_RGB32);
    expected.fill(strip.backRgb());
    for (const auto &[text, top] : row.cells) {
        // The empty name clears the strip, so no dot of the cell drawn before stays in the copy.
        strip.showName(QString());
        strip.drawDot16(2, 0, text);
        const QImage cell = strip.namePicture().copy(0, 0, 37, 32);
        for (int y = 0; y < 32 && top + y < row.rows; ++y) {
            for (int x = 0; x < 37; ++x) {
                // Only lit dots are carried over, so the background of a cell cannot erase
                // anything already placed.
                if (cell.pixel(x, y) == strip.dotRgb())
                    expected.setPixel(x, top + y, strip.dotRgb());
            }
        }
    }
    QByteArray ascii;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < 37; ++x)
            ascii += expected.pixel(x, y) == strip.dotRgb() ? '#' : '.';
        ascii += '\n';
    }
    EXPECT_EQ(run.standardOutput, ascii);
}

// Five cells leave 192 - 5 * 32 = 32 rows: 4 above, 4 below and 6 in each of the four gaps, so the
// tops are 38 apart. Eight cells need 256 rows and follow each other without gaps, 32 apart.
INSTANTIATE_TEST_SUITE_P(
    Names, StripToolWholeCells,
    ::testing::Values(
        WholeCellsCase{"DigitAfterAKanji", u"第3ゲート"_s,
                       {{u"第"_s, 4}, {u"3"_s, 42}, {u"ゲ"_s, 80}, {u"ー"_s, 118}, {u"ト"_s, 156}}, 192},
        WholeCellsCase{"OddLatinBeforeKana", u"R12バイパス入口"_s,
                       {{u"R1"_s, 0}, {u"2"_s, 32}, {u"バ"_s, 64}, {u"イ"_s, 96}, {u"パ"_s, 128},
                        {u"ス"_s, 160}, {u"入"_s, 192}, {u"口"_s, 224}},
                       256}),
    [](const auto &info) { return std::string(info.param.name); });

struct ErrorCase
{
    const char *name;
    QStringList arguments;
};

void PrintTo(const ErrorCase &row, std::ostream *out)
{
    *out << row.name;
}

class StripToolErrors : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(StripToolErrors, PrintOneErrorLineAndExitWith2)
{
    const ToolRun run = runTool(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.standardError.startsWith("error: ")) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.endsWith('\n'));
    EXPECT_EQ(run.standardError.count('\n'), 1) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardOutput.isEmpty());
}

// 40000 is beyond 32767, the largest signed 16-bit value. The option without a value comes last so
// that nothing follows it. The unwritable path comes with a complete set of arguments and still
// ends with exit code 2.
INSTANTIATE_TEST_SUITE_P(
    Arguments, StripToolErrors,
    ::testing::Values(
        ErrorCase{"NoText", {u"--ascii"_s}},
        ErrorCase{"NoOutput", {u"駅"_s}},
        ErrorCase{"BothOutputs", {u"駅"_s, u"--ascii"_s, u"-o"_s, u"x.png"_s}},
        ErrorCase{"TwoTexts", {u"駅"_s, u"前"_s, u"--ascii"_s}},
        ErrorCase{"ModeNotANumber", {u"駅"_s, u"--mode"_s, u"two"_s, u"--ascii"_s}},
        ErrorCase{"ModeOutOf16Bits", {u"駅"_s, u"--mode"_s, u"40000"_s, u"--ascii"_s}},
        ErrorCase{"FontModeWithoutValue", {u"駅"_s, u"--ascii"_s, u"--font-mode"_s}},
        ErrorCase{"OptionTwice", {u"駅"_s, u"--bold"_s, u"--bold"_s, u"--ascii"_s}},
        ErrorCase{"UnknownOption", {u"駅"_s, u"--colour"_s, u"--ascii"_s}},
        ErrorCase{"UnwritableFile", {u"駅"_s, u"-o"_s, u"/nonexistent/folder/x.png"_s}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
