/*
 * Checks CustomColors, a 68-byte block of sixteen four-byte colour entries and four further bytes.
 * The tests go in through fromBytes, setColor or setQColors and compare what toBytes and qColors
 * give, which pins down both the byte layout and the bytes a QColor cannot hold.
 */
#include "resource_library/custom_colors.h"

#include <gtest/gtest.h>

namespace {

QByteArray countingBlock()
{
    QByteArray bytes(CustomColors::Size, '\0');
    // The bytes run from 1 to 68, all different, so a moved or lost one shows.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i + 1);
    return bytes;
}

TEST(CustomColors, FirstRunBlockIsAllZero)
{
    EXPECT_EQ(CustomColors().toBytes(), QByteArray(68, '\0'));
}

TEST(CustomColors, ColoursAreLittleEndianValuesRedInTheLowestByte)
{
    CustomColors block;
    block.setColor(0, 0x00332211);
    block.setColor(15, 0x00C0FFEE);
    const QByteArray bytes = block.toBytes();
    EXPECT_EQ(bytes.first(4), QByteArray::fromHex("11223300"));
    // Entry 15 starts at 15 * 4 = 60, and 0x00C0FFEE is stored as ee ff c0 00, red first.
    EXPECT_EQ(bytes.sliced(60, 4), QByteArray::fromHex("eeffc000"));
    EXPECT_EQ(block.qColors()[0], QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(block.qColors()[15], QColor(0xEE, 0xFF, 0xC0));
}

TEST(CustomColors, BytesRoundTripWhole)
{
    EXPECT_EQ(CustomColors::fromBytes(countingBlock()).toBytes(), countingBlock());
}

TEST(CustomColors, ShortBlockReadsAsIfZerosFollowed)
{
    QByteArray expected = QByteArray::fromHex("0102030405");
    expected.resize(CustomColors::Size, '\0');
    EXPECT_EQ(CustomColors::fromBytes(QByteArray::fromHex("0102030405")).toBytes(), expected);
}

TEST(CustomColors, SixteenColoursRoundTripAndTheLastFourBytesStay)
{
    CustomColors block = CustomColors::fromBytes(QByteArray(QByteArray(64, '\0') + QByteArray::fromHex("deadbeef")));
    std::array<QColor, CustomColors::ColorCount> colors;
    for (int i = 0; i < CustomColors::ColorCount; ++i)
        colors[static_cast<size_t>(i)] = QColor(i * 16, 255 - i, i);
    block.setQColors(colors);

    EXPECT_EQ(block.qColors(), colors);
    const QByteArray bytes = block.toBytes();
    // Entry 1 is red 16, green 254, blue 1, hence 10 fe 01 00.
    EXPECT_EQ(bytes.sliced(4, 4), QByteArray::fromHex("10fe0100"));
    EXPECT_EQ(bytes.sliced(64), QByteArray::fromHex("deadbeef"));
}

TEST(CustomColors, UnchangedColoursKeepEveryByteOfTheirEntry)
{
    // High bytes that a colour cannot carry survive a picker that changed nothing.
    CustomColors block = CustomColors::fromBytes(countingBlock());
    std::array<QColor, CustomColors::ColorCount> colors = block.qColors();
    colors[2] = QColor(0xAA, 0xBB, 0xCC);
    block.setQColors(colors);

    QByteArray expected = countingBlock();
    // Entry 2 sits at bytes 8 to 11. Its old high byte, 0x0c, becomes 00 because the colour
    // changed; the other entries keep theirs.
    expected.replace(8, 4, QByteArray::fromHex("aabbcc00"));
    EXPECT_EQ(block.toBytes(), expected);
}

} // namespace
