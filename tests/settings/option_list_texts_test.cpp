/*
 * Pins the wording, length and order of the texts offered in the option lists. Order matters as
 * much as wording, because a combo box reports a choice as a position in its list.
 */
#include "settings/option_list_texts.h"

#include <gtest/gtest.h>

namespace {

// After the first two entries the styles come in pairs that share a label and differ in their
// numbers, 1 to 59 or 2 to 60. Either way the label and 59 numbers make 60 values, as many as 0 to
// 59 gives.
TEST(NumberingStyleEntries, AreTwelvePrefixSpaceNumberAndTheDefaultsSuffix)
{
    EXPECT_EQ(numberingStyleEntries(),
              (QStringList{
                  QStringLiteral("1,2,3... 60 （既定の表示）"),
                  QStringLiteral("0,1,2... 59"),
                  QStringLiteral("「なし」、1,2... 59"),
                  QStringLiteral("「なし」、2,3... 60"),
                  QStringLiteral("「無券」、1,2... 59"),
                  QStringLiteral("「無券」、2,3... 60"),
                  QStringLiteral("「券なし」、1,2... 59"),
                  QStringLiteral("「券なし」、2,3... 60"),
                  QStringLiteral("「券無し」、1,2... 59"),
                  QStringLiteral("「券無し」、2,3... 60"),
                  QStringLiteral("(無地)、1,2... 59"),
                  QStringLiteral("(無地)、2,3... 60"),
              }));
}

TEST(NumberEntries, RunFromOneToTheLast)
{
    const QStringList cells = numberEntries(60);
    // Has to stop the test on a wrong size, since first() and last() need a list that is not
    // empty.
    ASSERT_EQ(cells.size(), 60);
    EXPECT_EQ(cells.first(), QStringLiteral("1"));
    EXPECT_EQ(cells.last(), QStringLiteral("60"));
    EXPECT_EQ(numberEntries(150).last(), QStringLiteral("150"));
}

TEST(FontModeEntries, AreTheFiveModesInOrder)
{
    EXPECT_EQ(fontModeEntries(),
              (QStringList{QStringLiteral("ゴシック体"), QStringLiteral("明朝体"),
                           QStringLiteral("漢字はゴシック、それ以外は明朝"),
                           QStringLiteral("漢字は明朝、それ以外はゴシック"),
                           QStringLiteral("英数字はゴシック、それ以外は明朝")}));
}

} // namespace
