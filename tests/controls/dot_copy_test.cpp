/*
 * Checks where the pixels of a glyph land when they are copied as separate dots into a strip
 * picture. Glyph pixel (p, q) goes to the cell's corner plus (2p, 2q), or plus (2q, 2p) when
 * transposed, which leaves a gap of one pixel between dots. Only set pixels are written:
 * everything else in the picture keeps its colour, and dots outside it are dropped.
 */
#include "controls/dot_copy.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb Background = 0xFF102030;
constexpr QRgb Dot = 0xFFFFC080;

struct DotCase
{
    const char *name;
    QPoint glyphPixel; // (p, q)
    bool transposed;
    QPoint cell;
    QPoint expected;
};

void PrintTo(const DotCase &row, std::ostream *out)
{
    *out << row.name;
}

class DotCopy : public ::testing::TestWithParam<DotCase>
{
};

TEST_P(DotCopy, SetsExactlyOnePixelPerGlyphPixel)
{
    const DotCase &row = GetParam();
    GlyphBitmap glyph;
    glyph.setDot(row.glyphPixel.x(), row.glyphPixel.y());
    QImage picture(37, 192, QImage::Format_RGB32);
    picture.fill(Background);

    copyGlyphDots(glyph, picture, row.cell, row.transposed, Dot);

    // The whole picture is scanned, so a stray second pixel fails the test as surely as a missing
    // dot.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y), QPoint(x, y) == row.expected ? Dot : Background)
                << "at " << x << ", " << y;
    }
}

// Pixel (3, 7) in the cell at (2, 80) lands at (2 + 6, 80 + 14) = (8, 94) upright and at (2 + 14,
// 80 + 6) = (16, 86) transposed.
INSTANTIATE_TEST_SUITE_P(
    Pixels, DotCopy,
    ::testing::Values(DotCase{"UprightOrigin", {0, 0}, false, {2, 80}, {2, 80}},
                      DotCase{"UprightColumnAndRow", {3, 7}, false, {2, 80}, {8, 94}},
                      DotCase{"UprightLastPixel", {15, 15}, false, {2, 0}, {32, 30}},
                      DotCase{"TransposedSwapsColumnAndRow", {3, 7}, true, {2, 80}, {16, 86}},
                      DotCase{"TransposedLastColumn", {15, 0}, true, {2, 160}, {2, 190}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DotCopy, LeavesDotsAlreadyThereAndTheGapsBetweenDots)
{
    GlyphBitmap glyph;
    for (int p = 0; p < GlyphBitmap::Size; ++p)
        glyph.setDot(p, 0);
    QImage picture(37, 192, QImage::Format_RGB32);
    picture.fill(Background);
    const QRgb earlier = 0xFF00FF00;
    // One earlier pixel lies in the gap between the first two dots, the other where glyph pixel
    // (1, 1) would land, which is not set; both have to survive.
    picture.setPixel(3, 0, earlier);
    picture.setPixel(4, 2, earlier);

    copyGlyphDots(glyph, picture, {2, 0}, false, Dot);

    EXPECT_EQ(picture.pixel(2, 0), Dot);
    EXPECT_EQ(picture.pixel(3, 0), earlier);
    EXPECT_EQ(picture.pixel(4, 0), Dot);
    EXPECT_EQ(picture.pixel(4, 2), earlier);
    // The last dot of the row: 2 + 2 x 15 = 32.
    EXPECT_EQ(picture.pixel(32, 0), Dot);
    EXPECT_EQ(picture.pixel(33, 0), Background);
}

TEST(DotCopy, DropsDotsOutsideThePicture)
{
    GlyphBitmap glyph;
    glyph.setDot(0, 0);
    glyph.setDot(0, 15);
    QImage picture(37, 192, QImage::Format_RGB32);
    picture.fill(Background);

    // Row 15 would land at 176 + 30 = 206, below a picture 192 high; in the next call row 0 lands
    // at -20 and is dropped, while row 15 lands at 10 and is drawn.
    copyGlyphDots(glyph, picture, {2, 176}, false, Dot);
    copyGlyphDots(glyph, picture, {2, -20}, false, Dot);

    EXPECT_EQ(picture.pixel(2, 176), Dot);
    EXPECT_EQ(picture.pixel(2, 10), Dot);
    // The dot that fell below is not pulled back onto the last line of dots.
    EXPECT_EQ(picture.pixel(2, 190), Background);
}

} // namespace
