/*
 * Runs the tool's digit command as a separate run per case and compares exit code, standard output
 * and standard error with tables of expected results. Both tables use the same row type and go
 * through runDigit: one holds accepted arguments and the exact text printed, the other refused
 * arguments and how the error begins. The last test asks for a picture file as well and compares
 * it with what a SegmentDigit, set up the same way in this process, draws.
 */
#include "controls/segment_digit.h"

#include <QImage>
#include <QTemporaryDir>

#include "support/tool_run.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ToolRun runDigit(const QStringList &arguments)
{
    return runUnarioTool(QStringList{u"digit"_s} + arguments);
}

// In DigitOutput rows expected is the whole standard output, line end included; in DigitError rows
// it is the beginning of standard error.
struct OutputCase
{
    const char *name;
    QStringList arguments;
    QByteArray expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OutputCase.
void PrintTo(const OutputCase &row, std::ostream *out)
{
    *out << row.name;
}

class DigitOutput : public ::testing::TestWithParam<OutputCase>
{
};

TEST_P(DigitOutput, PrintsWhatTheCellLights)
{
    const ToolRun result = runDigit(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    EXPECT_EQ(result.standardOutput, GetParam().expected);
    EXPECT_TRUE(result.standardError.isEmpty()) << result.standardError.toStdString();
}

// Four positions are the default. "120" gives " 120", and a shift of 1 moves it to "120 ". A shift
// of 9 ends as "0   ", the same as a shift of 3, so one digit stays visible. A fill of 9 stops at
// the width, and a later --keta 2 still gives "05", so the order of the options does not matter.
INSTANTIATE_TEST_SUITE_P(Values, DigitOutput, ::testing::Values(
    OutputCase{"RightAligned", {u"120"_s}, " 120\n"},
    OutputCase{"Shifted", {u"120"_s, u"--shift"_s, u"1"_s}, "120 \n"},
    OutputCase{"ZeroIsBlank", {u"0"_s}, "    \n"},
    OutputCase{"ZeroShownAndFilled", {u"0"_s, u"--zero-mode"_s, u"1"_s, u"--fill-zero"_s, u"3"_s},
               " 000\n"},
    OutputCase{"NegativeFilled", {u"-5"_s, u"--fill-zero"_s, u"3"_s}, "-005\n"},
    OutputCase{"RightmostDigits", {u"12345"_s}, "2345\n"},
    OutputCase{"MinusOneAsZero", {u"-1"_s, u"--zero-mode"_s, u"2"_s}, "   0\n"},
    OutputCase{"TwoMinusSignsAreText", {u"--5"_s}, " --5\n"},
    OutputCase{"NumberLosesLeadingZeros", {u"007"_s}, "   7\n"},
    OutputCase{"TextKeepsThem", {u"007"_s, u"--text"_s}, " 007\n"},
    OutputCase{"ZeroTextIsBlankToo", {u"--text"_s, u"0"_s}, "    \n"},
    OutputCase{"Blank", {u" "_s}, "    \n"},
    OutputCase{"Word", {u"abc"_s, u"--keta"_s, u"6"_s}, "   abc\n"},
    OutputCase{"BeyondSixtyFourBits", {u"123456789012345678901234"_s}, "1234\n"},
    OutputCase{"FillLimitedByKeta", {u"5"_s, u"--fill-zero"_s, u"9"_s}, "0005\n"},
    OutputCase{"KetaBeforeFill", {u"5"_s, u"--fill-zero"_s, u"9"_s, u"--keta"_s, u"2"_s}, "05\n"},
    OutputCase{"KetaSixteenIsFour", {u"120"_s, u"--keta"_s, u"16"_s}, " 120\n"},
    OutputCase{"ShiftLimited", {u"120"_s, u"--shift"_s, u"9"_s}, "0   \n"},
    OutputCase{"ZeroModeFourIsZero", {u"0"_s, u"--zero-mode"_s, u"4"_s}, "    \n"},
    OutputCase{"OnePosition", {u"12"_s, u"--keta"_s, u"1"_s}, "2\n"}),
    [](const auto &info) { return std::string(info.param.name); });

class DigitError : public ::testing::TestWithParam<OutputCase>
{
};

TEST_P(DigitError, PrintsOneErrorLineAndExits2)
{
    const ToolRun result = runDigit(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    // Compares the start alone, so the line may go on after the expected words; the count of line
    // ends below keeps it to one line.
    EXPECT_TRUE(result.standardError.startsWith(GetParam().expected))
        << result.standardError.toStdString();
    EXPECT_EQ(result.standardError.count('\n'), 1) << result.standardError.toStdString();
    EXPECT_TRUE(result.standardOutput.isEmpty());
}

// 40000 is refused because a signed 16-bit number ends at 32767. The picture case relies on the
// folder /nonexistent being absent.
INSTANTIATE_TEST_SUITE_P(Arguments, DigitError, ::testing::Values(
    OutputCase{"NoValue", {}, "error: digit needs VALUE"},
    OutputCase{"TwoValues", {u"1"_s, u"2"_s}, "error: digit takes one VALUE"},
    OutputCase{"UnknownOption", {u"1"_s, u"--bold"_s}, "error: unknown option \"--bold\""},
    OutputCase{"MissingNumber", {u"1"_s, u"--keta"_s}, "error: --keta needs a value"},
    OutputCase{"NotANumber", {u"1"_s, u"--shift"_s, u"x"_s}, "error: --shift needs a whole number"},
    OutputCase{"BeyondSixteenBits", {u"1"_s, u"--fill-zero"_s, u"40000"_s},
               "error: --fill-zero needs a whole number"},
    OutputCase{"GivenTwice", {u"1"_s, u"--zero-mode"_s, u"1"_s, u"--zero-mode"_s, u"2"_s},
               "error: --zero-mode is given twice"},
    OutputCase{"UnwritablePicture", {u"1"_s, u"-o"_s, u"/nonexistent/cell.png"_s},
               "error: cannot write /nonexistent/cell.png"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DigitPicture, IsTheCellAsItDrawsItself)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cell.png"_s);
    const ToolRun result = runDigit({u"-120"_s, u"--keta"_s, u"5"_s, u"-o"_s, path});
    ASSERT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    EXPECT_EQ(result.standardOutput, " -120\n");

    SegmentDigit cell;
    cell.setDigitCount(5);
    cell.setValue(-120);
    const QImage written(path);
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(65, 20));
    // A loaded PNG may come back in another pixel format than the drawn picture, and images of
    // different formats do not compare equal, so it is converted first.
    EXPECT_EQ(written.convertToFormat(cell.picture().format()), cell.picture());
}

} // namespace
