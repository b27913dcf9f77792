/*
 * Checks the text rules behind the lit digits without drawing anything. A value first passes the
 * zero rule, then the zero fill, then the shift, and is finally cut to its rightmost positions;
 * the order shows in the results, since later steps work on what earlier ones leave. Separate
 * tables check which texts count as numbers and how a text is laid out with one character per
 * position.
 */
#include "controls/segment_digit_text.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Shared by the suites for the zero rule, the fill and the shift. expected is the text before it
// is padded to the positions, so it can be shorter than keta.
struct FormatCase
{
    const char *name;
    QVariant value;
    // Modes 0 and 2 blank an empty value or a zero, while 1 and 3 show both as 0. Modes 2 and 3
    // also show -1 as 0. A negative mode applies no rule, so even the text "000" stays as it is.
    qint16 zeroMode;
    // The least number of digits, not counting the minus sign; zero or less fills nothing.
    qint16 fillZero;
    // The number of blanks appended at the right; a negative number appends none.
    qint16 shift;
    // The number of characters kept, counted from the right. It is applied last, so it can cut off
    // digits that the fill added.
    qint16 keta;
    QString expected;
};

void PrintTo(const FormatCase &row, std::ostream *out)
{
    *out << row.name;
}

class Format : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(Format, GivesTheLitText)
{
    const FormatCase &row = GetParam();
    EXPECT_EQ(SegmentDigitText::format(row.value, row.zeroMode, row.fillZero, row.shift, row.keta),
              row.expected);
}

// GoogleTest requires each name to be unique within its suite and made of letters, digits and
// underscores, which the rows' names have to keep to.
std::string rowName(const ::testing::TestParamInfo<FormatCase> &info)
{
    return info.param.name;
}

// Every rule against empty, 0, -1, a blank, 5, a word and the text "0", with 15 positions so
// nothing is cut. The zero rule gives either the empty text or the number 0.
INSTANTIATE_TEST_SUITE_P(ZeroRules, Format, ::testing::Values(
    FormatCase{"Mode0Empty", u""_s, 0, 0, 0, 15, u""_s},
    FormatCase{"Mode0Zero", 0, 0, 0, 0, 15, u""_s},
    FormatCase{"Mode0MinusOne", -1, 0, 0, 0, 15, u"-1"_s},
    FormatCase{"Mode0Blank", u" "_s, 0, 0, 0, 15, u" "_s},
    FormatCase{"Mode0Five", 5, 0, 0, 0, 15, u"5"_s},
    FormatCase{"Mode0Word", u"abc"_s, 0, 0, 0, 15, u"abc"_s},
    FormatCase{"Mode0ZeroText", u"0"_s, 0, 0, 0, 15, u""_s},
    FormatCase{"Mode1Empty", u""_s, 1, 0, 0, 15, u"0"_s},
    FormatCase{"Mode1Zero", 0, 1, 0, 0, 15, u"0"_s},
    FormatCase{"Mode1MinusOne", -1, 1, 0, 0, 15, u"-1"_s},
    FormatCase{"Mode1Blank", u" "_s, 1, 0, 0, 15, u" "_s},
    FormatCase{"Mode1Five", 5, 1, 0, 0, 15, u"5"_s},
    FormatCase{"Mode1Word", u"abc"_s, 1, 0, 0, 15, u"abc"_s},
    FormatCase{"Mode1ZeroText", u"0"_s, 1, 0, 0, 15, u"0"_s},
    FormatCase{"Mode1ZerosTextBecomeTheNumber", u"000"_s, 1, 0, 0, 15, u"0"_s},
    FormatCase{"Mode2Empty", u""_s, 2, 0, 0, 15, u""_s},
    FormatCase{"Mode2Zero", 0, 2, 0, 0, 15, u""_s},
    FormatCase{"Mode2MinusOne", -1, 2, 0, 0, 15, u"0"_s},
    FormatCase{"Mode2Blank", u" "_s, 2, 0, 0, 15, u" "_s},
    FormatCase{"Mode2Five", 5, 2, 0, 0, 15, u"5"_s},
    FormatCase{"Mode2Word", u"abc"_s, 2, 0, 0, 15, u"abc"_s},
    FormatCase{"Mode2ZeroText", u"0"_s, 2, 0, 0, 15, u""_s},
    FormatCase{"Mode2MinusOneText", u" -1.0 "_s, 2, 0, 0, 15, u"0"_s},
    FormatCase{"Mode3Empty", u""_s, 3, 0, 0, 15, u"0"_s},
    FormatCase{"Mode3Zero", 0, 3, 0, 0, 15, u"0"_s},
    FormatCase{"Mode3MinusOne", -1, 3, 0, 0, 15, u"0"_s},
    FormatCase{"Mode3Blank", u" "_s, 3, 0, 0, 15, u" "_s},
    FormatCase{"Mode3Five", 5, 3, 0, 0, 15, u"5"_s},
    FormatCase{"Mode3Word", u"abc"_s, 3, 0, 0, 15, u"abc"_s},
    FormatCase{"Mode3ZeroText", u"0"_s, 3, 0, 0, 15, u"0"_s},
    FormatCase{"Mode3MinusOneAsDouble", -1.0, 3, 0, 0, 15, u"0"_s},
    FormatCase{"Mode3MinusZeroText", u"-0"_s, 3, 0, 0, 15, u"0"_s},
    FormatCase{"OtherModeEmpty", u""_s, -3, 0, 0, 15, u""_s},
    FormatCase{"OtherModeZero", 0, -3, 0, 0, 15, u"0"_s},
    FormatCase{"OtherModeMinusOne", -1, -3, 0, 0, 15, u"-1"_s},
    FormatCase{"OtherModeZerosTextStaysText", u"000"_s, -3, 0, 0, 15, u"000"_s},
    FormatCase{"FractionIsNotZero", 0.25, 0, 0, 0, 15, u"0.25"_s},
    FormatCase{"FractionTextIsNotMinusOne", u"-1.5"_s, 2, 0, 0, 15, u"-1.5"_s},
    FormatCase{"TwoMinusSignsAreAWord", u"--1"_s, 3, 0, 0, 15, u"--1"_s}),
    rowName);

// Filling rewrites a number as whole digits. Halves round away from zero, so 2.5 gives "03", and a
// carry may exceed the fill: 99.5 with a fill of 2 gives "100". Without a fill 5.25 keeps its
// fraction. A fill of 9 makes "000000005", which 4 positions cut to "0005". The last two rows rule
// out plain 64-bit arithmetic: 24 digits do not fit, and the smallest qlonglong has no positive
// counterpart.
INSTANTIATE_TEST_SUITE_P(ZeroFill, Format, ::testing::Values(
    FormatCase{"FillsUp", 5, 0, 3, 0, 15, u"005"_s},
    FormatCase{"KeepsTheMinusInFront", -5, 0, 3, 0, 15, u"-005"_s},
    FormatCase{"LongerNumberKeepsItsDigits", 1234, 0, 3, 0, 15, u"1234"_s},
    FormatCase{"NumericTextIsFilled", u" +7 "_s, 0, 2, 0, 15, u"07"_s},
    FormatCase{"LeadingZerosOfTextAreRedone", u"0005"_s, 0, 2, 0, 15, u"05"_s},
    FormatCase{"WordIsNotFilled", u"abc"_s, 0, 3, 0, 15, u"abc"_s},
    FormatCase{"TwoMinusSignsAreNotFilled", u"--5"_s, 0, 3, 0, 15, u"--5"_s},
    FormatCase{"BlankIsNotFilled", u" "_s, 0, 3, 0, 15, u" "_s},
    FormatCase{"EmptyAfterTheZeroRuleIsNotFilled", 0, 0, 3, 0, 15, u""_s},
    FormatCase{"ZeroOfTheZeroRuleIsFilled", u""_s, 1, 3, 0, 15, u"000"_s},
    FormatCase{"MinusOneShownAsZeroIsFilled", -1, 2, 2, 0, 15, u"00"_s},
    FormatCase{"HalfRoundsAwayFromZero", 2.5, 0, 2, 0, 15, u"03"_s},
    FormatCase{"NegativeHalfRoundsAwayFromZero", -2.5, 0, 2, 0, 15, u"-03"_s},
    FormatCase{"BelowHalfRoundsDown", 2.4, 0, 1, 0, 15, u"2"_s},
    FormatCase{"TextFractionCarries", u"99.5"_s, 0, 2, 0, 15, u"100"_s},
    FormatCase{"RoundedToZeroLosesTheSign", u"-0.4"_s, 0, 2, 0, 15, u"00"_s},
    FormatCase{"NegativeFillFillsNothing", 5, 0, -2, 0, 15, u"5"_s},
    FormatCase{"NoFillKeepsTheFraction", 5.25, 0, 0, 0, 15, u"5.25"_s},
    FormatCase{"FillBeyondThePositions", 5, 0, 9, 0, 4, u"0005"_s},
    FormatCase{"TextBeyond64Bits", u"123456789012345678901234"_s, 0, 3, 0, 24,
               u"123456789012345678901234"_s},
    FormatCase{"SmallestLongLong", std::numeric_limits<qlonglong>::min(), 0, 3, 0, 20,
               u"-9223372036854775808"_s}),
    rowName);

// The blanks are appended before the cut, so 1234 becomes "1234 " and then "234 ", losing its
// leftmost digit. The fill comes earlier still: 5 becomes "005", then "005  ", then "05  ". An
// empty result is shifted as well and ends up as blanks.
INSTANTIATE_TEST_SUITE_P(ShiftAndPositions, Format, ::testing::Values(
    FormatCase{"ShiftAppendsBlanks", 120, 0, 0, 1, 4, u"120 "_s},
    FormatCase{"ShiftPushesOutTheLeftmost", 1234, 0, 0, 1, 4, u"234 "_s},
    FormatCase{"ShiftAfterFill", 5, 0, 3, 2, 4, u"05  "_s},
    FormatCase{"ShiftOfAnEmptyCell", 0, 0, 0, 2, 4, u"  "_s},
    FormatCase{"NegativeShiftDoesNothing", 120, 0, 0, -1, 4, u"120"_s},
    FormatCase{"RightmostPositions", 12345, 0, 0, 0, 4, u"2345"_s},
    FormatCase{"RightmostOfAWord", u"abcdef"_s, 0, 0, 0, 3, u"def"_s},
    FormatCase{"NoPositions", 7, 0, 0, 0, 0, u""_s}),
    rowName);

// number is the expected verdict on the whole text; a number followed by other characters does not
// count.
struct NumberCase
{
    const char *name;
    QString text;
    bool number;
};

void PrintTo(const NumberCase &row, std::ostream *out)
{
    *out << row.name;
}

class ReadsAsNumber : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(ReadsAsNumber, Decides)
{
    EXPECT_EQ(SegmentDigitText::readsAsNumber(GetParam().text), GetParam().number);
}

// Blanks and tabs may surround a number but not divide it. It takes at most one sign and needs a
// digit on at least one side of the point, so ".5" and "5." pass while "." and "-" do not.
// Exponents are refused. So are full-width digits, which QChar::isDigit() would accept, so a check
// built on that alone would fail here.
INSTANTIATE_TEST_SUITE_P(Texts, ReadsAsNumber, ::testing::Values(
    NumberCase{"Digits", u"120"_s, true},
    NumberCase{"BlanksSignAndFraction", u" -12.5\t"_s, true},
    NumberCase{"PlusSign", u"+3"_s, true},
    NumberCase{"FractionOnly", u".5"_s, true},
    NumberCase{"TrailingPoint", u"5."_s, true},
    NumberCase{"TwoMinusSigns", u"--5"_s, false},
    NumberCase{"Blank", u" "_s, false},
    NumberCase{"Empty", u""_s, false},
    NumberCase{"PointOnly", u"."_s, false},
    NumberCase{"SignOnly", u"-"_s, false},
    NumberCase{"Exponent", u"1e3"_s, false},
    NumberCase{"BlankInside", u"1 2"_s, false},
    NumberCase{"FullWidthDigits", u"１２"_s, false},
    NumberCase{"TrailingWord", u"12abc"_s, false}),
    [](const auto &info) { return std::string(info.param.name); });

// Here expected has exactly keta characters, blanks included, unlike the text that format()
// returns.
struct LitViewCase
{
    const char *name;
    QString text;
    qint16 keta;
    QString expected;
};

void PrintTo(const LitViewCase &row, std::ostream *out)
{
    *out << row.name;
}

class LitView : public ::testing::TestWithParam<LitViewCase>
{
};

TEST_P(LitView, HasOneCharacterPerPosition)
{
    EXPECT_EQ(SegmentDigitText::litView(GetParam().text, GetParam().keta), GetParam().expected);
}

// Padding goes on the left, so "120" in 4 positions becomes " 120", while the blank at the end of
// "120 " holds its position. A character that lights no segment turns into a blank without giving
// up its place: "1!" in 3 positions becomes a blank, the 1 and another blank.
INSTANTIATE_TEST_SUITE_P(Texts, LitView, ::testing::Values(
    LitViewCase{"RightAligned", u"120"_s, 4, u" 120"_s},
    LitViewCase{"Empty", u""_s, 3, u"   "_s},
    LitViewCase{"ShiftedBlankStays", u"120 "_s, 4, u"120 "_s},
    LitViewCase{"AllOffGlyphLightsNothing", u"1!"_s, 3, u" 1 "_s},
    LitViewCase{"NoPositions", u""_s, 0, u""_s}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
