/*
 * Checks the choice of typeface in its two steps. firstCharacterCode turns the first character of
 * a cell into its code page 932 number, and stripFontFor picks gothic or mincho from that number
 * and the font mode. The first table tests the number alone, the second feeds it into the choice,
 * so a wrong code can make rows of both tables fail.
 */
#include "controls/strip_font_choice.h"

#include "text/cp932_codec.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct CodeCase
{
    const char *name;
    QString text;
    quint16 code;
};

void PrintTo(const CodeCase &row, std::ostream *out)
{
    *out << row.name;
}

class FirstCharacterCode : public ::testing::TestWithParam<CodeCase>
{
};

// A double-byte code is the lead byte times 256 plus the trail byte, so the bytes 82 and 50 give
// 0x8250. Characters after the first do not count: BA gives the 0x42 of B. A half-width katakana
// must stay at 0xB1 and not turn negative.
TEST_P(FirstCharacterCode, IsTheCodePageCodeAsAnUnsignedNumber)
{
    const Cp932Codec codec;
    EXPECT_EQ(firstCharacterCode(codec, GetParam().text), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, FirstCharacterCode,
    ::testing::Values(CodeCase{"SingleByteLetter", u"A"_s, 0x41},
                      CodeCase{"FirstOfAHalfWidthPair", u"BA"_s, 0x42},
                      CodeCase{"HalfWidthKatakana", u"ｱ"_s, 0xB1},
                      CodeCase{"FullWidthDigit", u"１"_s, 0x8250},
                      CodeCase{"Kanji", u"駅"_s, 0x8977},
                      CodeCase{"KanjiOfTheIbmExtension", u"髙"_s, 0xFBFC},
                      CodeCase{"UnwritableCountsAsQuestionMark", u"🚌"_s, 0x3F}),
    [](const auto &info) { return std::string(info.param.name); });

struct FaceCase
{
    const char *name;
    QString text;
    qint16 fontMode;
    StripFont face;
};

void PrintTo(const FaceCase &row, std::ostream *out)
{
    *out << row.name;
}

class StripFontTable : public ::testing::TestWithParam<FaceCase>
{
};

TEST_P(StripFontTable, ChoosesTheFaceFromTheCodeOfTheFirstCharacter)
{
    const Cp932Codec codec;
    const FaceCase &row = GetParam();
    EXPECT_EQ(stripFontFor(firstCharacterCode(codec, row.text), row.fontMode), row.face);
}

// Short names keep each row of the table below on one line.
constexpr StripFont G = StripFont::Gothic;
constexpr StripFont M = StripFont::Mincho;

// The rows probe the edges of the code ranges. In mode 2 full-width digits and kana are mincho,
// while kanji from 亜 on and single bytes are gothic; mode 3 gives the opposite face for each kind
// tested. Mode 4 is gothic only from ０ to ｚ, so ◯ just before and ぁ just after are mincho.
// Unlisted modes, negative ones included, fall back to gothic.
INSTANTIATE_TEST_SUITE_P(
    FontModes, StripFontTable,
    ::testing::Values(
        FaceCase{"NoStoredModeDigitGothic", u"１"_s, -1, G},
        FaceCase{"NoStoredModeKanjiGothic", u"駅"_s, -1, G},
        FaceCase{"Mode0DigitGothic", u"１"_s, 0, G},
        FaceCase{"Mode0KanjiGothic", u"駅"_s, 0, G},
        FaceCase{"Mode1LetterMincho", u"A"_s, 1, M},
        FaceCase{"Mode1KanjiMincho", u"駅"_s, 1, M},
        FaceCase{"Mode2DigitMincho", u"１"_s, 2, M},
        FaceCase{"Mode2KanaMincho", u"あ"_s, 2, M},
        FaceCase{"Mode2KanjiGothic", u"駅"_s, 2, G},
        FaceCase{"Mode2FirstKanjiGothic", u"亜"_s, 2, G},
        FaceCase{"Mode2LetterGothic", u"A"_s, 2, G},
        FaceCase{"Mode2HalfWidthKatakanaGothic", u"ｱ"_s, 2, G},
        FaceCase{"Mode3DigitGothic", u"１"_s, 3, G},
        FaceCase{"Mode3KanjiMincho", u"駅"_s, 3, M},
        FaceCase{"Mode3FirstKanjiMincho", u"亜"_s, 3, M},
        FaceCase{"Mode3LetterMincho", u"A"_s, 3, M},
        FaceCase{"Mode4FirstDigitGothic", u"０"_s, 4, G},
        FaceCase{"Mode4LastLetterGothic", u"ｚ"_s, 4, G},
        FaceCase{"Mode4PunctuationBeforeDigitsMincho", u"◯"_s, 4, M},
        FaceCase{"Mode4HiraganaAfterLettersMincho", u"ぁ"_s, 4, M},
        FaceCase{"Mode4KanjiMincho", u"駅"_s, 4, M},
        FaceCase{"Mode4SingleByteLetterMincho", u"A"_s, 4, M},
        FaceCase{"OtherModeGothic", u"１"_s, 5, G},
        FaceCase{"NegativeModeGothic", u"駅"_s, -2, G}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
