/*
 * Measures and cuts strings by encoded bytes, two for a kanji and one for a Latin letter or
 * half-width kana, and expects no value for an emoji. The last test checks GetOsInfo.
 */
#include "resource_library/byte_strings.h"
#include "resource_library/os_info.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(ByteStrings, SplitAStopNameIntoCellsAsTheStripDoes)
{
    const QString name = QStringLiteral("JR駅前ｱ");
    ASSERT_EQ(LenB_ASCII(name), 7);
    QStringList cells;
    // The starts are 1-based bytes 1, 3, 5 and 7; the last cell finds only one byte left.
    for (qsizetype i = 1; i <= 4; ++i)
        cells << MidB_ASCII(name, 2 * i - 1, 2).value();
    EXPECT_EQ(cells, (QStringList{QStringLiteral("JR"), QStringLiteral("駅"), QStringLiteral("前"), QStringLiteral("ｱ")}));
}

TEST(ByteStrings, UnwritableCharacterIsAFailureForTheCaller)
{
    EXPECT_FALSE(LenB_ASCII(QStringLiteral("🚌")).has_value());
    EXPECT_FALSE(MidB_ASCII(QStringLiteral("🚌"), 1, 2).has_value());
}

TEST(OsInfo, NamesTheSystem)
{
    EXPECT_FALSE(GetOsInfo().isEmpty());
    EXPECT_NE(GetOsInfo(), QStringLiteral("Windows Vista"));
}

} // namespace
