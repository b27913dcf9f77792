/*
 * Checks the 16 by 16 dot bitmaps that GlyphRasterizer draws from the fonts dotFont supplies. One
 * test pins a kanji dot by dot; the others compare bitmaps with each other or count dots, which
 * shows that faces, weights, half-width pairs, aliases and offsets have their effect. The helpers
 * turn a bitmap into text lines or a dot count, and rasterize draws on a new rasterizer each time
 * so that no dots remain from an earlier call.
 */
#include "controls/dot_fonts.h"
#include "controls/glyph_rasterizer.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// '#' for a dot, one row a line.
QStringList rows(const GlyphBitmap &glyph)
{
    QStringList lines;
    for (int q = 0; q < GlyphBitmap::Size; ++q) {
        QString line;
        // The first argument of dot() is the column and the second the row, so p runs along the
        // line.
        for (int p = 0; p < GlyphBitmap::Size; ++p)
            line += glyph.dot(p, q) ? u'#' : u'.';
        lines << line;
    }
    return lines;
}

// The offset is in dots and may be negative; the default leaves the drawing in place.
GlyphBitmap rasterize(const QString &text, StripFont face, bool bold, QPoint offset = {})
{
    GlyphRasterizer rasterizer;
    rasterizer.draw(text, dotFont(face, bold), offset);
    return rasterizer.glyph();
}

int dotCount(const GlyphBitmap &glyph)
{
    int count = 0;
    for (int q = 0; q < GlyphBitmap::Size; ++q) {
        for (int p = 0; p < GlyphBitmap::Size; ++p)
            count += glyph.dot(p, q) ? 1 : 0;
    }
    return count;
}

// Comparing lists of strings makes a failure show the differing rows as pictures. The colour test
// of StripEngineTest relies on the dot in column 2, row 1, so a change of this glyph may affect it
// too.
TEST(StripGlyph, DenseKanjiComesOutOfTheSixteenDotGothicExactly)
{
    const QStringList expected = {
        u"................"_s, u"..#######.#####."_s, u"..#..#....#...#."_s, u"..#..#....#...#."_s,
        u"..######..#...#."_s, u"..#..#....#...#."_s, u"..######..#####."_s, u"..#..#....##...."_s,
        u"..#..#....#.#..."_s, u"..#######.#.#..."_s, u"...#.#..#.#.#..."_s, u"..#.#.#.#.#.#..."_s,
        u"..#.#.#.#.#..#.."_s, u"..#.#...##...#.."_s, u".#.....#.#....#."_s, u".....##.#......#"_s,
    };
    EXPECT_EQ(rows(rasterize(u"駅"_s, StripFont::Gothic, false)), expected);
}

TEST(StripGlyph, EveryFaceHasItsOwnDrawing)
{
    const GlyphBitmap gothic = rasterize(u"駅"_s, StripFont::Gothic, false);
    const GlyphBitmap gothicBold = rasterize(u"駅"_s, StripFont::Gothic, true);
    const GlyphBitmap mincho = rasterize(u"駅"_s, StripFont::Mincho, false);
    const GlyphBitmap minchoBold = rasterize(u"駅"_s, StripFont::Mincho, true);
    EXPECT_NE(gothic, mincho);
    EXPECT_NE(gothic, gothicBold);
    EXPECT_NE(mincho, minchoBold);
    EXPECT_GT(dotCount(gothicBold), dotCount(gothic));
    EXPECT_GT(dotCount(minchoBold), dotCount(mincho));
}

// The 16-dot mincho shares most of its kanji with the 16-dot gothic, dots and all; these are
// some of them, dense and plain.
TEST(StripGlyph, MinchoKanjiAreNotTheGothicOnes)
{
    for (const QString &text : {u"業"_s, u"所"_s, u"鷹"_s, u"東"_s, u"新"_s, u"通"_s, u"場"_s}) {
        // Both weights are compared, since a regular face of its own would not prove that the bold
        // one differs as well.
        for (const bool bold : {false, true}) {
            EXPECT_NE(rasterize(text, StripFont::Mincho, bold), rasterize(text, StripFont::Gothic, bold))
                << text.toStdString() << (bold ? " bold" : "");
        }
    }
}

TEST(StripGlyph, CharactersTheDotFontsLackComeFromIpa)
{
    for (const QString &text : {u"①"_s, u"髙"_s}) {
        for (const StripFont face : {StripFont::Gothic, StripFont::Mincho}) {
            // The test asks only for more than ten dots, enough to rule out a blank cell without
            // fixing the shape.
            EXPECT_GT(dotCount(rasterize(text, face, false)), 10) << text.toStdString();
            EXPECT_GT(dotCount(rasterize(text, face, true)), 10) << text.toStdString();
        }
    }
}

// Each half-width character takes 8 of the 16 columns. The second letter is drawn alone with an
// offset of 8, so columns 0 to 7 of the pair must match the first picture and columns 8 to 15 the
// other.
TEST(StripGlyph, TwoHalfWidthCharactersStandSideBySide)
{
    const GlyphBitmap pair = rasterize(u"AI"_s, StripFont::Gothic, false);
    const GlyphBitmap left = rasterize(u"A"_s, StripFont::Gothic, false);
    const GlyphBitmap right = rasterize(u"I"_s, StripFont::Gothic, false, {8, 0});
    for (int q = 0; q < GlyphBitmap::Size; ++q) {
        for (int p = 0; p < GlyphBitmap::Size; ++p)
            EXPECT_EQ(pair.dot(p, q), p < 8 ? left.dot(p, q) : right.dot(p, q)) << p << ", " << q;
    }
    // Without dots in both letters the comparison above would also hold for blank pictures.
    EXPECT_GT(dotCount(left), 0);
    EXPECT_GT(dotCount(right), 0);
}

TEST(StripGlyph, HalfWidthKatakanaAndBackslashHaveTheirOwnGlyphs)
{
    EXPECT_GT(dotCount(rasterize(u"ｱ"_s, StripFont::Gothic, false)), 5);
    // Code page 932 reads 5C as a backslash: one dot a row falling to the right, where the yen
    // sign of JIS X 0201 would have its bars.
    const GlyphBitmap backslash = rasterize(u"\\"_s, StripFont::Gothic, false);
    // Starting at -1 lets the first row with dots begin in any column.
    int previous = -1;
    int rowsWithDots = 0;
    for (int q = 0; q < GlyphBitmap::Size; ++q) {
        int dots = 0;
        int column = -1;
        for (int p = 0; p < GlyphBitmap::Size; ++p) {
            if (backslash.dot(p, q)) {
                ++dots;
                column = p;
            }
        }
        // Blank rows above and below the stroke are skipped and leave the last column as it was.
        if (dots == 0)
            continue;
        ++rowsWithDots;
        EXPECT_EQ(dots, 1) << "row " << q;
        // Staying in the same column is allowed, because ten or more rows in a half-width cell of
        // 8 columns must repeat some of them.
        EXPECT_GE(column, previous) << "row " << q;
        previous = column;
    }
    EXPECT_GE(rowsWithDots, 10);
    // The stroke must end in column 5 or further right, which a vertical bar at the left would not
    // do.
    EXPECT_GE(previous, 5);
}

TEST(StripGlyph, AliasesOfCodePage932FindTheJisGlyph)
{
    // FF5E and 301C are both the wave dash of JIS 2141.
    EXPECT_EQ(rasterize(u"\uFF5E"_s, StripFont::Gothic, false),
              rasterize(u"\u301C"_s, StripFont::Gothic, false));
    EXPECT_EQ(rasterize(u"\uFF0D"_s, StripFont::Gothic, false),
              rasterize(u"\u2212"_s, StripFont::Gothic, false));
}

TEST(StripGlyph, OffsetMovesTheDrawingAndCutsWhatFallsOutside)
{
    const GlyphBitmap plain = rasterize(u"。"_s, StripFont::Gothic, false);
    const GlyphBitmap moved = rasterize(u"。"_s, StripFont::Gothic, false, {10, -10});
    ASSERT_GT(dotCount(plain), 0);
    for (int q = 0; q < GlyphBitmap::Size; ++q) {
        for (int p = 0; p < GlyphBitmap::Size; ++p) {
            // A dot at (p, q) comes from (p - 10, q + 10): one at (1, 13) moves to (11, 3), while
            // one at (8, 13) would need column 18 and is cut off. The range checks come first so
            // that plain.dot is asked only for positions inside the bitmap.
            const bool source = p >= 10 && q + 10 < GlyphBitmap::Size && plain.dot(p - 10, q + 10);
            EXPECT_EQ(moved.dot(p, q), source) << p << ", " << q;
        }
    }
}

// A blank bitmap equals a default-constructed one, so the comparison proves that no dot of the
// kanji is left.
TEST(StripGlyph, EraseClearsTheScratchPicture)
{
    GlyphRasterizer rasterizer;
    rasterizer.draw(u"駅"_s, dotFont(StripFont::Gothic, false), {});
    rasterizer.erase();
    EXPECT_EQ(rasterizer.glyph(), GlyphBitmap());
}

} // namespace
