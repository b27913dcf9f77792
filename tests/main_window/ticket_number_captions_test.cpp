/*
 * Checks which captions each numbering style produces, and the text of a module error message. The
 * styles are run as a table: every row names a style and zero-fill choice with the captions
 * expected at four sample positions, and one parameterized test compares them and also requires
 * the positions to come in ascending order.
 */
#include "main_window/panel_error_text.h"
#include "main_window/ticket_number_captions.h"

#include <gtest/gtest.h>

namespace {

struct StyleCase
{
    const char *name;
    int style;
    bool zeroFill;
    // No value means that the style leaves position 1 to the numbers or untouched; an empty string
    // means that it writes a blank there.
    std::optional<QString> firstWord;
    int firstFontPointSize;
    // Captions of positions 1, 2, 10 and 60; empty where the style writes none.
    QString p1, p2, p10, p60;
};

class NumberingStyles : public ::testing::TestWithParam<StyleCase>
{
};

// A position without an entry gives a null string, which compares equal to an empty caption, so
// the table can use None for it.
QString captionAt(const TicketNumberCaptions &captions, int position)
{
    for (const auto &[at, caption] : captions.numbers) {
        if (at == position)
            return caption;
    }
    return QString();
}

TEST_P(NumberingStyles, WriteTheirCaptions)
{
    const StyleCase &row = GetParam();
    const TicketNumberCaptions captions = ticketNumberCaptions(row.style, row.zeroFill);
    EXPECT_EQ(captions.firstWord, row.firstWord);
    EXPECT_EQ(captions.firstFontPointSize, row.firstFontPointSize);
    EXPECT_EQ(captionAt(captions, 1), row.p1);
    EXPECT_EQ(captionAt(captions, 2), row.p2);
    EXPECT_EQ(captionAt(captions, 10), row.p10);
    EXPECT_EQ(captionAt(captions, 60), row.p60);
    for (size_t i = 1; i < captions.numbers.size(); ++i)
        EXPECT_LT(captions.numbers[i - 1].first, captions.numbers[i].first);
}

const QString None;
const std::optional<QString> Keeps;

// From style 2 on, position 1 takes a word. Even styles then count from one at position 2, so
// position 10 reads 9, while odd styles keep the position's own number, so position 10 reads 10.
// Zero fill pads to two digits and leaves 10 and 60 alone.
INSTANTIATE_TEST_SUITE_P(
    Styles, NumberingStyles,
    ::testing::Values(
        StyleCase{"Plain", 0, false, Keeps, 11, u"１"_qs, u"２"_qs, u"１０"_qs, u"６０"_qs},
        StyleCase{"PlainZeroFill", 0, true, Keeps, 11, u"０１"_qs, u"０２"_qs, u"１０"_qs, u"６０"_qs},
        StyleCase{"FromZero", 1, false, Keeps, 11, u"０"_qs, u"１"_qs, u"９"_qs, u"５９"_qs},
        StyleCase{"FromZeroZeroFill", 1, true, Keeps, 11, u"００"_qs, u"０１"_qs, u"０９"_qs, u"５９"_qs},
        StyleCase{"NashiThenOne", 2, false, u"な し"_qs, 10, None, u"１"_qs, u"９"_qs, u"５９"_qs},
        StyleCase{"NashiThenTwo", 3, false, u"な し"_qs, 10, None, u"２"_qs, u"１０"_qs, u"６０"_qs},
        StyleCase{"MukenThenOne", 4, true, u"無 券"_qs, 10, None, u"０１"_qs, u"０９"_qs, u"５９"_qs},
        StyleCase{"MukenThenTwo", 5, true, u"無 券"_qs, 10, None, u"０２"_qs, u"１０"_qs, u"６０"_qs},
        StyleCase{"KennashiThenOne", 6, false, u"券なし"_qs, 10, None, u"１"_qs, u"９"_qs, u"５９"_qs},
        StyleCase{"KennashiThenTwo", 7, false, u"券なし"_qs, 10, None, u"２"_qs, u"１０"_qs, u"６０"_qs},
        StyleCase{"KennashiKanjiThenOne", 8, false, u"券無し"_qs, 10, None, u"１"_qs, u"９"_qs, u"５９"_qs},
        StyleCase{"KennashiKanjiThenTwo", 9, false, u"券無し"_qs, 10, None, u"２"_qs, u"１０"_qs, u"６０"_qs},
        StyleCase{"BlankThenOne", 10, false, u""_qs, 10, None, u"１"_qs, u"９"_qs, u"５９"_qs},
        StyleCase{"BlankThenTwo", 11, true, u""_qs, 10, None, u"０２"_qs, u"１０"_qs, u"６０"_qs},
        StyleCase{"NoSelectionWritesNothing", -1, false, Keeps, 11, None, None, None, None},
        StyleCase{"BeyondTheListBlanksPositionOne", 12, false, u""_qs, 10, None, None, None, None}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// The parts are separated by blank lines made of CR LF pairs, so the comparison covers the line
// endings too.
TEST(PanelModuleError, NamesCodeDescriptionAndModule)
{
    EXPECT_EQ(panelModuleErrorText(7, QStringLiteral("メモリが不足しています。"),
                                   QStringLiteral("IniIO-SeirikenNumSet( )")),
              QStringLiteral("エラーです！\r\n\r\nコード：7\r\n\r\n内容：メモリが不足しています。\r\n\r\n"
                             "モジュール：IniIO-SeirikenNumSet( )"));
}

} // namespace
