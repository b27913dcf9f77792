/*
 * Holds the segment digit cache to the direct painter: whatever the look and the text, the picture
 * it draws must equal the one painted from the font. The first group runs through faces, sizes and
 * pixel ratios with the segment characters, redrawing a single picture so that remains of the
 * previous text would be seen. The second group gives looks and texts that depart from the plain
 * digit grid.
 */
#include "controls/segment_digit_glyph_cache.h"

#include "controls/digit_size_class.h"
#include "controls/segment_digit_painter.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The size is worked out from the size class and the number of positions, so the picture is
// exactly as wide as its positions; tests that need another size overwrite it afterwards.
SegmentDigitLook lookOf(qint16 faceStyle, qint16 sizeClass, qint16 keta, qreal ratio)
{
    SegmentDigitLook look;
    look.backColor = 0x00302010;
    look.unlitColor = 0x00A0C0E0;
    look.litColor = 0x0010F0FF;
    look.keta = keta;
    look.sizeClass = sizeClass;
    look.faceStyle = faceStyle;
    look.size = DigitSizeClass::of(sizeClass).cellSize(keta);
    look.devicePixelRatio = ratio;
    return look;
}

// Put together from pieces, a picture must be the one the font paints, pixel for pixel: in every
// face, size and pixel ratio, with every glyph at every position and beside every other.
class PiecedPicture
    : public ::testing::TestWithParam<std::tuple<qint16, qint16, qreal>>
{
};

TEST_P(PiecedPicture, IsThePaintedOne)
{
    const auto [faceStyle, sizeClass, ratio] = GetParam();
    SegmentDigitGlyphCache cache;
    // One picture drawn over and over, as a cell draws its own.
    QImage pieced;
    const QString glyphs = u"0123456789-!"_s;
    for (qsizetype turn = 0; turn < glyphs.size(); ++turn) {
        // Turns the twelve glyphs round by one place each time, so turn 2 gives "23456789-!01" and
        // after twelve turns each glyph has stood at each position.
        const QString text = glyphs.sliced(turn) + glyphs.first(turn);
        const SegmentDigitLook look = lookOf(faceStyle, sizeClass, 12, ratio);
        cache.draw(pieced, look, text);
        EXPECT_EQ(pieced, paintSegmentDigitText(look, text)) << turn;
    }
    // Short texts follow longer ones on purpose: the empty text after "8" and "1" after "8888"
    // fail if old digits stay in the picture. The first of them also takes the picture from twelve
    // positions down to four.
    for (const QString &text : {u"8"_s, u""_s, u"-1"_s, u"0!"_s, u"8888"_s, u"1"_s}) {
        const SegmentDigitLook look = lookOf(faceStyle, sizeClass, 4, ratio);
        cache.draw(pieced, look, text);
        EXPECT_EQ(pieced, paintSegmentDigitText(look, text)) << text.toStdString();
        // QImage's equality goes by the contents and not by the pixel ratio, so the ratio is
        // checked on its own.
        EXPECT_EQ(pieced.devicePixelRatio(), ratio);
    }
}

INSTANTIATE_TEST_SUITE_P(FacesSizesRatios, PiecedPicture,
                         ::testing::Combine(::testing::Values<qint16>(0, 1, 2),
                                            ::testing::Values<qint16>(0, 1, 2, 3),
                                            ::testing::Values<qreal>(1, 2)),
                         [](const auto &info) {
                             // The ratio is cast to a whole number because std::to_string would
                             // write a decimal point, which googletest does not accept in a name.
                             return "Style" + std::to_string(std::get<0>(info.param)) + "Size"
                                 + std::to_string(std::get<1>(info.param)) + "Ratio"
                                 + std::to_string(static_cast<int>(std::get<2>(info.param)));
                         });

struct PaintedCase
{
    const char *name;
    QString text;
    QSize size;
    qreal ratio;
    DigitDrawingVariant variant;
};

void PrintTo(const PaintedCase &row, std::ostream *out)
{
    *out << row.name;
}

class PaintedWhole : public ::testing::TestWithParam<PaintedCase>
{
};

// What the pieces cannot show is painted as it always was.
TEST_P(PaintedWhole, AsTheFontDrawsIt)
{
    const PaintedCase &row = GetParam();
    // Starts from the first face and size class with four positions; the row then replaces the
    // size and the variant, which may no longer agree with those positions.
    SegmentDigitLook look = lookOf(0, 0, 4, row.ratio);
    look.size = row.size;
    look.variant = row.variant;
    SegmentDigitGlyphCache cache;
    QImage picture;
    cache.draw(picture, look, row.text);
    EXPECT_EQ(picture, paintSegmentDigitText(look, row.text));
}

// Each row steps off the grid in one way: a character that is no segment glyph, a width of 60
// where the other rows have 52, a ratio of 1.5, another drawing variant, or an empty size.
INSTANTIATE_TEST_SUITE_P(Cases, PaintedWhole, ::testing::Values(
    PaintedCase{"Fraction", u"12.5"_s, {52, 20}, 1, {}},
    PaintedCase{"Letters", u"AbC"_s, {52, 20}, 1, {}},
    PaintedCase{"Kanji", u"駅"_s, {52, 20}, 1, {}},
    PaintedCase{"WiderThanItsPositions", u"120"_s, {60, 20}, 1, {}},
    PaintedCase{"FractionalRatio", u"120"_s, {52, 20}, 1.5, {}},
    PaintedCase{"ThinDigitsOnePixelApart", u"120"_s, {52, 20}, 1, {1, false}},
    PaintedCase{"NoPositions", u"120"_s, {0, 0}, 1, {}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
