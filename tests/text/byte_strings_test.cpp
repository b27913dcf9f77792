/*
 * Checks the helpers that measure and cut text by its CP932 bytes, and that they return no value
 * for a character the code page lacks.
 */
#include "text/byte_strings.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(ByteStrings, SplitAStopNameIntoCellsAsTheStripDoes)
{
    const QString name = QStringLiteral("JR駅前ｱ");
    ASSERT_EQ(cp932ByteLength(name), 7);
    QStringList cells;
    // Starts are 1, 3, 5 and 7; the last cell has one byte left.
    for (qsizetype i = 1; i <= 4; ++i)
        cells << cp932ByteMid(name, 2 * i - 1, 2).value();
    EXPECT_EQ(cells, (QStringList{QStringLiteral("JR"), QStringLiteral("駅"), QStringLiteral("前"), QStringLiteral("ｱ")}));
}

TEST(ByteStrings, UnwritableCharacterIsAFailureForTheCaller)
{
    EXPECT_FALSE(cp932ByteLength(QStringLiteral("🚌")).has_value());
    EXPECT_FALSE(cp932ByteMid(QStringLiteral("🚌"), 1, 2).has_value());
}

} // namespace
