/*
 * Checks how stripCellRule turns the text of one cell and a font mode into the text to draw, an
 * offset in dots and a transposed flag. A table covers single decisions: each row carries its
 * input together with the whole expected rule, and one parameterized body compares the two. A
 * second test runs a list of signs through mode 0 to show that they are transposed but otherwise
 * left alone.
 */
#include "controls/strip_cell_rule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct CellRuleCase
{
    const char *name;
    QString text;
    qint16 fontMode;
    StripCellRule rule;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing row is reported by its
// name. It has to stay in the namespace of CellRuleCase to be found.
void PrintTo(const CellRuleCase &row, std::ostream *out)
{
    *out << row.name;
}

class StripCellRuleTable : public ::testing::TestWithParam<CellRuleCase>
{
};

TEST_P(StripCellRuleTable, ChoosesTextOffsetAndCopy)
{
    const CellRuleCase &row = GetParam();
    const StripCellRule rule = stripCellRule(row.text, row.fontMode);
    EXPECT_EQ(rule.text, row.rule.text);
    EXPECT_EQ(rule.offset, row.rule.offset);
    EXPECT_EQ(rule.transposed, row.rule.transposed);
}

// The lambda takes the test name from the row, so names must be unique within the suite and made
// of letters, digits or underscores. An empty {} in a row is a zero offset, while {1, 0} moves one
// dot right and {10, -10} moves ten dots right and ten up.
INSTANTIATE_TEST_SUITE_P(
    Cells, StripCellRuleTable,
    ::testing::Values(
        CellRuleCase{"LongVowelMarkBecomesAVerticalBar", u"ー"_s, 0, {u"丨"_s, {}, false}},
        CellRuleCase{"LongVowelMarkInMincho", u"ー"_s, 1, {u"丨"_s, {}, false}},
        CellRuleCase{"ShinShiftsInGothic", u"申"_s, 0, {u"申"_s, {1, 0}, false}},
        CellRuleCase{"ShinShiftsWhenKanjiAreGothic", u"申"_s, 2, {u"申"_s, {1, 0}, false}},
        CellRuleCase{"ShinStaysInMincho", u"申"_s, 1, {u"申"_s, {}, false}},
        CellRuleCase{"ShinStaysWhenKanjiAreMincho", u"申"_s, 3, {u"申"_s, {}, false}},
        CellRuleCase{"ShinStaysInFontMode4", u"申"_s, 4, {u"申"_s, {}, false}},
        CellRuleCase{"ShinStaysWithoutAStoredFontMode", u"申"_s, -1, {u"申"_s, {}, false}},
        CellRuleCase{"YamaShiftsInGothic", u"山"_s, 0, {u"山"_s, {1, 0}, false}},
        CellRuleCase{"YamaStaysWithoutAStoredFontMode", u"山"_s, -1, {u"山"_s, {}, false}},
        CellRuleCase{"ParenthesisIsTransposed", u"（"_s, 0, {u"（"_s, {}, true}},
        CellRuleCase{"WaveDashIsTransposed", u"～"_s, 0, {u"～"_s, {}, true}},
        CellRuleCase{"ArrowIsTransposed", u"→"_s, 1, {u"→"_s, {}, true}},
        CellRuleCase{"FullStopGoesToTheUpperRight", u"。"_s, 0, {u"。"_s, {10, -10}, false}},
        CellRuleCase{"CommaGoesToTheUpperRight", u"、"_s, 2, {u"、"_s, {10, -10}, false}},
        CellRuleCase{"KanjiIsDrawnAsItIs", u"駅"_s, 0, {u"駅"_s, {}, false}},
        CellRuleCase{"HalfWidthPairIsDrawnAsItIs", u"A("_s, 0, {u"A("_s, {}, false}},
        CellRuleCase{"HalfWidthParenthesisIsNotTransposed", u"("_s, 0, {u"("_s, {}, false}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StripCellRule, TransposesEveryBracketArrowAndSignOfTheList)
{
    for (const QString &sign : {u"（"_s, u"）"_s, u"『"_s, u"』"_s, u"〔"_s, u"〕"_s, u"「"_s, u"」"_s,
                               u"［"_s, u"］"_s, u"＜"_s, u"＞"_s, u"｛"_s, u"｝"_s, u"〈"_s, u"〉"_s,
                               u"《"_s, u"》"_s, u"【"_s, u"】"_s, u"～"_s, u"＝"_s, u"→"_s, u"←"_s,
                               u"⇒"_s, u"⇔"_s}) {
        const StripCellRule rule = stripCellRule(sign, 0);
        EXPECT_TRUE(rule.transposed) << sign.toStdString();
        EXPECT_EQ(rule.text, sign);
        EXPECT_EQ(rule.offset, QPoint());
    }
}

} // namespace
