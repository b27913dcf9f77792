/*
 * Checks that the digit families resolve to the embedded bold faces and that their glyphs fit the
 * cell grid. One group of tests asks Qt which font a family really leads to; the other takes each
 * style in each size class, measures the face and draws single characters into a one-position
 * picture. Measuring and drawing share the same baseline, one pixel less than the ascent, so ink
 * bounds and pixels speak of the same cell.
 */
#include "controls/digit_fonts.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The family is the name asked for, the face the name Qt must resolve it to, and the resource the
// font file built into the program.
struct FamilyCase
{
    const char *name;
    QString family;
    QString face;
    QString resource;
};

void PrintTo(const FamilyCase &row, std::ostream *out)
{
    *out << row.name;
}

class DigitFamily : public ::testing::TestWithParam<FamilyCase>
{
};

TEST_P(DigitFamily, IsTheEmbeddedBoldFace)
{
    const FamilyCase &row = GetParam();
    // Has to come before the font is resolved, as the families are unknown to Qt until they are
    // registered.
    DigitFonts::registerFonts();
    EXPECT_TRUE(QFile::exists(row.resource));
    QFont font(row.family);
    font.setBold(true);
    // QFontInfo tells of the font actually matched, not the one requested, so a silent fallback to
    // another font shows up here.
    const QFontInfo info(font);
    EXPECT_EQ(info.family(), row.face);
    EXPECT_EQ(info.styleName(), u"Bold"_s);
}

INSTANTIATE_TEST_SUITE_P(Styles, DigitFamily, ::testing::Values(
    FamilyCase{"A", u"M_DegitA"_s, u"DSEG7 Classic"_s, u":/digit_fonts/DSEG7Classic-Bold.ttf"_s},
    FamilyCase{"B", u"M_DegitB"_s, u"DSEG7 Modern"_s, u":/digit_fonts/DSEG7Modern-Bold.ttf"_s},
    FamilyCase{"C", u"M_DegitC"_s, u"DSEG7 Classic Mini"_s,
               u":/digit_fonts/DSEG7ClassicMini-Bold.ttf"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DigitFonts, DegitStyleChoosesTheFamily)
{
    EXPECT_EQ(DigitFonts::familyOf(0), u"M_DegitA"_s);
    EXPECT_EQ(DigitFonts::familyOf(1), u"M_DegitB"_s);
    EXPECT_EQ(DigitFonts::familyOf(2), u"M_DegitC"_s);
    // A style outside 0 to 2, on either side, falls back to the first family.
    EXPECT_EQ(DigitFonts::familyOf(3), u"M_DegitA"_s);
    EXPECT_EQ(DigitFonts::familyOf(-1), u"M_DegitA"_s);
}

// Every face in every size class, drawn bold as on this system.
class DigitFace : public ::testing::TestWithParam<std::tuple<qint16, qint16>>
{
protected:
    DigitSizeClass sizeClass() const { return DigitSizeClass::of(std::get<1>(GetParam())); }
    DigitFonts::Face face() const { return DigitFonts::face(std::get<0>(GetParam()), true, sizeClass()); }

    // One character in black on white where the cell puts it: the text box's top at y = -1.
    QImage draw(const QString &text) const
    {
        // The picture is exactly one position wide and high, so ink beyond the cell is cut off
        // here; the bounds are tested separately by measuring.
        QImage image(sizeClass().cellSize(1), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(face().font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, face().ascent - 1), text);
        return image;
    }
};

TEST_P(DigitFace, EveryShownCharacterAdvancesOnePosition)
{
    const QFontMetricsF metrics(face().font);
    const qreal position = sizeClass().positionPixels();
    // The "!" is the glyph with all segments off; it has to advance like a digit, or the digits
    // after it would shift.
    for (const QChar c : u"0123456789-!8"_s)
        EXPECT_NEAR(metrics.horizontalAdvance(QString(c)), position, 1.0 / 64) << c.toLatin1();
    // Fifteen positions, the most a cell has, do not drift apart either.
    EXPECT_NEAR(metrics.horizontalAdvance(QString(15, u'8')), 15 * position, 1.0 / 64);
}

TEST_P(DigitFace, EightSitsInsideItsPosition)
{
    // The bounding rectangle is relative to the baseline, so it is moved down by the baseline's y
    // to be compared with the cell's edges.
    const QRectF ink = QFontMetricsF(face().font).tightBoundingRect(u"8"_s)
                           .translated(0, face().ascent - 1);
    EXPECT_GE(ink.left(), 0);
    EXPECT_LE(ink.right(), sizeClass().positionPixels());
    EXPECT_GE(ink.top(), 0);
    EXPECT_LE(ink.bottom(), sizeClass().heightPixels());
}

TEST_P(DigitFace, EightCoversEverySegment)
{
    const QImage eight = draw(u"8"_s);
    for (const QChar c : u"0123456789-"_s) {
        const QImage glyph = draw(QString(c));
        int inked = 0;
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x) {
                // The two limits differ to allow for soft edges: a pixel counts as ink below 128,
                // but the eight need only be below 192 there. A gray of 120 over an eight's 180
                // passes, over 200 it fails.
                if (qGray(glyph.pixel(x, y)) >= 128)
                    continue;
                ++inked;
                EXPECT_LT(qGray(eight.pixel(x, y)), 192) << c.toLatin1() << " at " << x << "," << y;
            }
        }
        // Without ink the loop above would have compared nothing and passed, so a character that
        // draws blank is caught here.
        EXPECT_GT(inked, 0) << c.toLatin1();
    }
}

TEST_P(DigitFace, AllOffGlyphIsBlank)
{
    const QImage blank = draw(u"!"_s);
    // Same size and format as the drawn picture, since QImage's equality compares those too.
    QImage white(blank.size(), blank.format());
    white.fill(Qt::white);
    EXPECT_EQ(blank, white);
}

INSTANTIATE_TEST_SUITE_P(StylesAndSizes, DigitFace,
                         ::testing::Combine(::testing::Values<qint16>(0, 1, 2),
                                            ::testing::Values<qint16>(0, 1, 2, 3)),
                         [](const auto &info) {
                             // Gives names such as "Style2Size0"; googletest accepts only letters,
                             // digits and underscores in them.
                             return "Style" + std::to_string(std::get<0>(info.param)) + "Size"
                                 + std::to_string(std::get<1>(info.param));
                         });

} // namespace
