/*
 * Compares glyph cells drawn through the cache with the same cells drawn by a fresh rasterizer.
 * The cache is handed a scratch rasterizer on each call and must leave in it the very picture a
 * direct drawing would, and return the matching glyph. One scratch serves a whole test, so
 * whatever an earlier cell left behind would show up in the comparison.
 */
#include "controls/dot_fonts.h"
#include "controls/glyph_cache.h"
#include "controls/glyph_rasterizer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The four things that tell one cell from another; each row below changes just one of them from
// the base cell.
struct CellDrawing
{
    QString text;
    StripFont face;
    bool bold;
    QPoint offset;
};

// The scratch picture as a fresh rasterizer leaves it.
QImage drawnAfresh(const CellDrawing &cell)
{
    GlyphRasterizer scratch;
    scratch.draw(cell.text, dotFont(cell.face, cell.bold), cell.offset);
    return scratch.image();
}

struct VariantCase
{
    const char *name;
    CellDrawing cell;
};

void PrintTo(const VariantCase &row, std::ostream *out)
{
    *out << row.name;
}

class GlyphCacheVariants : public ::testing::TestWithParam<VariantCase>
{
};

TEST_P(GlyphCacheVariants, ACellDrawnOtherwiseIsNotTakenForOneDrawnBefore)
{
    const CellDrawing base{u"申"_s, StripFont::Gothic, false, {}};
    const CellDrawing &cell = GetParam().cell;
    GlyphCache cache;
    GlyphRasterizer scratch;
    cache.draw(scratch, base.text, base.face, base.bold, base.offset);
    // The first round meets the cell as new to the cache, the second as one it has already been
    // asked for; both must give the same result.
    for (int time = 1; time <= 2; ++time) {
        const GlyphBitmap glyph = cache.draw(scratch, cell.text, cell.face, cell.bold, cell.offset);
        ASSERT_EQ(scratch.image(), drawnAfresh(cell)) << "drawing " << time;
        EXPECT_EQ(glyph, scratch.glyph());
    }
    // If the two cells looked alike, a mix-up between them would go unseen, so a row that proves
    // nothing fails.
    ASSERT_NE(drawnAfresh(cell), drawnAfresh(base)) << "the row shows no difference";
}

INSTANTIATE_TEST_SUITE_P(
    Cells, GlyphCacheVariants,
    ::testing::Values(VariantCase{"OtherText", {u"山"_s, StripFont::Gothic, false, {}}},
                      VariantCase{"OtherFace", {u"申"_s, StripFont::Mincho, false, {}}},
                      VariantCase{"Bold", {u"申"_s, StripFont::Gothic, true, {}}},
                      VariantCase{"OtherOffset", {u"申"_s, StripFont::Gothic, false, {1, 0}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GlyphCache, PutsBackACellOverWhateverTheScratchHeld)
{
    GlyphCache cache;
    GlyphRasterizer scratch;
    cache.draw(scratch, u"駅"_s, StripFont::Gothic, false, {});
    // Overwrites the scratch, so that the repeated first cell cannot pass merely because its
    // picture was still there.
    cache.draw(scratch, u"前"_s, StripFont::Gothic, false, {});
    const GlyphBitmap glyph = cache.draw(scratch, u"駅"_s, StripFont::Gothic, false, {});
    EXPECT_EQ(scratch.image(), drawnAfresh({u"駅"_s, StripFont::Gothic, false, {}}));
    EXPECT_EQ(glyph, scratch.glyph());
}

} // namespace
