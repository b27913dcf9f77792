/*
 * Judges a cell mostly by the picture it draws, sampling single pixels or comparing image cache
 * keys to see whether it was drawn anew. A redraw turns the value into text and paints its lit
 * segments over a row of unlit ones. Fill, zero rule, shift and the user setting do not redraw by
 * themselves, so tests set the value again before looking at their effect. Further tests cover
 * sizes, stored properties, the settings dialog through a fake, and mouse events.
 */
#include "controls/segment_digit.h"

#include "controls/digit_size_class.h"

#include "controls/digit_settings_dialog.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The colours of a new cell. Stored colours keep red in the low byte: 7525112 is 0x72D2F8, which
// gives red 0xF8, green 0xD2 and blue 0x72, the 248, 210, 114 of Lit.
const QColor Back(128, 128, 128);
const QColor Unlit(150, 150, 150);
const QColor Lit(248, 210, 114);

// Within a position of class 0 (13 x 20): the middle and the upper right segment.
constexpr QPoint Middle(6, 9);
constexpr QPoint UpperRight(10, 5);
constexpr int Position = 13;

// The point counts picture pixels, which equal the cell's own coordinates only at a device pixel
// ratio of 1.
QColor at(const SegmentDigit &cell, QPoint point)
{
    return cell.picture().pixelColor(point);
}

// Positions count from 0 at the left: Middle in position 2 is (2 * 13 + 6, 9) = (32, 9).
QPoint inPosition(int position, QPoint point)
{
    return point + QPoint(position * Position, 0);
}

bool showsColor(const QImage &image, const QColor &color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                return true;
        }
    }
    return false;
}

// The reference image copies size and format because images that differ in these do not compare
// equal, even if they show the same colour.
bool isFilledWith(const QImage &image, const QColor &color)
{
    QImage filled(image.size(), image.format());
    filled.setDevicePixelRatio(image.devicePixelRatio());
    filled.fill(color);
    return image == filled;
}

TEST(SegmentDigitCell, NewCellIsFourPositionsAndShowsNothing)
{
    const SegmentDigit cell;
    EXPECT_EQ(cell.size(), QSize(52, 20));
    // Not even the unlit segments are there yet; they appear with the first redraw.
    EXPECT_TRUE(isFilledWith(cell.picture(), Back));
}

// degitSize and keta go in through the setters; storedSize and pixels are what the cell must then
// report.
struct SizeCase
{
    const char *name;
    qint16 degitSize;
    qint16 keta;
    qint16 storedSize;
    QSize pixels;
};

void PrintTo(const SizeCase &row, std::ostream *out)
{
    *out << row.name;
}

class Sizing : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(Sizing, ResizesToTheClass)
{
    const SizeCase &row = GetParam();
    SegmentDigit cell;
    cell.setSizeClass(row.degitSize);
    cell.setDigitCount(row.keta);
    EXPECT_EQ(cell.sizeClass(), row.storedSize);
    EXPECT_EQ(cell.size(), row.pixels);
    // The picture's size is taken in device independent pixels, so the comparison does not depend
    // on the screen's ratio.
    EXPECT_EQ(cell.picture().deviceIndependentSize().toSize(), row.pixels);
}

// The width is Keta times the width of one position in that class. Class 1 has 17 pixels a
// position, so 4 positions give 68 and 15 give 255.
INSTANTIATE_TEST_SUITE_P(Classes, Sizing, ::testing::Values(
    SizeCase{"Class0", 0, 4, 0, {52, 20}},
    SizeCase{"Class1", 1, 4, 1, {68, 26}},
    SizeCase{"Class2", 2, 4, 2, {76, 29}},
    SizeCase{"Class3", 3, 4, 3, {44, 15}},
    SizeCase{"SizeSevenIsClass0", 7, 4, 0, {52, 20}},
    SizeCase{"TwoPositions", 0, 2, 0, {26, 20}},
    SizeCase{"FifteenPositions", 1, 15, 1, {255, 26}},
    SizeCase{"SixteenPositionsAreFour", 0, 16, 0, {52, 20}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SegmentDigitCell, ClassZeroIs195TwipsAPosition)
{
    // At 15 twips to a pixel, 195 x 300 twips are the 13 x 20 pixels that the sample points
    // assume. The 7 also shows that an unknown class is treated as class 0.
    EXPECT_EQ(DigitSizeClass::of(7).positionTwips, 195);
    EXPECT_EQ(DigitSizeClass::of(7).heightTwips, 300);
}

TEST(SegmentDigitCell, LitSegmentsCoverTheUnlitOnes)
{
    SegmentDigit cell;
    cell.setDigitCount(1);
    cell.setValue(8);
    EXPECT_EQ(at(cell, Middle), Lit);
    EXPECT_EQ(at(cell, UpperRight), Lit);
    EXPECT_EQ(at(cell, {0, 0}), Back);
    // A 1 has no middle segment, so the unlit one shows through there. The empty text further down
    // still leaves the unlit row, unlike a new cell.
    cell.setValue(1);
    EXPECT_EQ(at(cell, Middle), Unlit);
    EXPECT_EQ(at(cell, UpperRight), Lit);
    cell.setValue(u""_s);
    EXPECT_EQ(at(cell, Middle), Unlit);
    EXPECT_EQ(at(cell, UpperRight), Unlit);
}

TEST(SegmentDigitCell, BlankPositionShowsOnlyUnlitSegments)
{
    SegmentDigit cell;
    cell.setDigitCount(2);
    // The text fills both positions, so the 1 is at the left. If the trailing blank were trimmed,
    // right alignment would move the 1 to position 1.
    cell.setValue(u"1 "_s);
    EXPECT_EQ(at(cell, UpperRight), Lit);
    EXPECT_EQ(at(cell, inPosition(1, UpperRight)), Unlit);
    EXPECT_EQ(at(cell, inPosition(1, Middle)), Unlit);
}

// The unlit row is drawn from the left and the lit text from the right: they must meet on the
// same pixels in every face and size, or the unlit segments show beside the lit ones.
class Alignment : public ::testing::TestWithParam<std::tuple<qint16, qint16>>
{
};

TEST_P(Alignment, LitTextLiesExactlyOverTheUnlitRow)
{
    SegmentDigit cell;
    cell.setFaceStyle(std::get<0>(GetParam()));
    cell.setSizeClass(std::get<1>(GetParam()));
    cell.setValue(888);
    SegmentDigit litOnly;
    litOnly.setFaceStyle(std::get<0>(GetParam()));
    litOnly.setSizeClass(std::get<1>(GetParam()));
    // Unlit segments in the back colour are invisible, so this cell shows the lit text alone. What
    // differs from the first cell is unlit colour showing past the lit segments.
    litOnly.setUnlitColor(litOnly.backColor());
    litOnly.setValue(888);

    const QImage &picture = cell.picture();
    // 888 is right aligned in 4 positions and leaves position 0 without lit segments. There the
    // two cells differ by design, so the comparison starts at position 1.
    const int firstLit = DigitSizeClass::of(cell.sizeClass()).positionPixels();
    // The largest difference in a single colour channel. An unlit pixel left uncovered would
    // differ by 150 - 128 = 22, well above the limit of 8.
    int worst = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = firstLit; x < picture.width(); ++x) {
            const QRgb a = picture.pixel(x, y);
            const QRgb b = litOnly.picture().pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    // Antialiased edges let a quarter of the unlit colour through at most.
    EXPECT_LE(worst, 8);
}

INSTANTIATE_TEST_SUITE_P(StylesAndSizes, Alignment,
                         ::testing::Combine(::testing::Values<qint16>(0, 1, 2),
                                            ::testing::Values<qint16>(0, 1, 2, 3)),
                         [](const auto &info) {
                             // Puts both parameters in the name, as in Style2Size3, so a failure
                             // tells the combination at once.
                             return "Style" + std::to_string(std::get<0>(info.param)) + "Size"
                                 + std::to_string(std::get<1>(info.param));
                         });

TEST(SegmentDigitCell, CellLaidOutToNothingDrawsNothing)
{
    SegmentDigit cell;
    cell.setFixedSize(0, 0);
    cell.setValue(120);
    // A cell without area holds a null image rather than failing to draw.
    EXPECT_TRUE(cell.picture().isNull());
    cell.setFixedSize(52, 20);
    // The value is the same as before, yet it has to be drawn: skipping what is already shown must
    // not apply when there is no picture.
    cell.setValue(120);
    EXPECT_FALSE(cell.picture().isNull());
}

TEST(SegmentDigitCell, ColoursRedraw)
{
    SegmentDigit cell;
    // With red in the low byte, 0x000000FF is pure red and 0x00FF0000 pure blue.
    cell.setBackColor(0x000000FF);
    EXPECT_EQ(at(cell, {0, 0}), QColor(255, 0, 0));
    // Setting the back colour of a new cell is a full redraw, so the unlit segments appear as
    // well.
    EXPECT_EQ(at(cell, Middle), Unlit);
    cell.setUnlitColor(0x00FF0000);
    EXPECT_EQ(at(cell, Middle), QColor(0, 0, 255));
    cell.setLitColor(0x0000FF00);
    cell.setValue(8);
    // A single 8 is right aligned and so lies in the last of the 4 positions.
    EXPECT_EQ(at(cell, inPosition(3, Middle)), QColor(0, 255, 0));
}

TEST(SegmentDigitCell, OnlyDrawingPropertiesRedraw)
{
    SegmentDigit cell;
    cell.setValue(5);
    // An image gets another cache key when it is replaced or altered, so an unchanged key means
    // that nothing was drawn.
    const qint64 drawn = cell.picture().cacheKey();
    cell.setFillZero(3);
    cell.setZeroMode(1);
    cell.setShift(1);
    cell.setUserSettable(false);
    EXPECT_EQ(cell.picture().cacheKey(), drawn);
    // They show at the next redraw: "005" shifted left by one.
    cell.setValue(5);
    // "005" and one blank fill the 4 positions. Position 0 is a 0, with the upper right lit and
    // the middle dark; position 2 is the 5, with the reverse; position 3 is the blank.
    EXPECT_EQ(at(cell, UpperRight), Lit);
    EXPECT_EQ(at(cell, Middle), Unlit);
    EXPECT_EQ(at(cell, inPosition(2, Middle)), Lit);
    EXPECT_EQ(at(cell, inPosition(2, UpperRight)), Unlit);
    EXPECT_EQ(at(cell, inPosition(3, UpperRight)), Unlit);
}

TEST(SegmentDigitCell, WhatItAlreadyShowsIsNotDrawnAgain)
{
    SegmentDigit cell;
    cell.setValue(120);
    const qint64 drawn = cell.picture().cacheKey();
    cell.setValue(120);
    // The number and the text give the same lit text, so the type of the value alone causes no
    // redraw.
    cell.setValue(u"120"_s);
    cell.setLitColor(cell.litColor());
    EXPECT_EQ(cell.picture().cacheKey(), drawn);
    EXPECT_TRUE(cell.isPropertyChanged(u"Value"));
    // A rule that changes what shows draws it.
    cell.setShift(1);
    cell.setValue(120);
    EXPECT_NE(cell.picture().cacheKey(), drawn);
    // The shift moves "120" to positions 0 to 2, so the last position, where the 0 was lit, is now
    // blank.
    EXPECT_EQ(at(cell, inPosition(3, UpperRight)), Unlit);
}

TEST(SegmentDigitCell, UnlitLayerIsDrawnOncePerLook)
{
    SegmentDigit cell;
    cell.setValue(0);
    // A value of 0 lights nothing under the default zero rule, so the cell's picture is the unlit
    // layer itself and its key identifies that layer.
    const qint64 unlit = cell.picture().cacheKey();
    cell.setValue(120);
    cell.setLitColor(0x0000FF00);
    cell.setValue(0);
    // The same image returns after other digits and another lit colour, as the lit colour has no
    // part in the unlit layer.
    EXPECT_EQ(cell.picture().cacheKey(), unlit);
    SegmentDigit other;
    other.showAllSegments(false);
    // Equal keys mean shared image data, so the layer is kept across cells of the same look and
    // not within one cell.
    EXPECT_EQ(other.picture().cacheKey(), unlit);
    other.setBackColor(0x000000FF);
    // The back colour does belong to the look, so this cell changes to a layer of its own.
    EXPECT_NE(other.picture().cacheKey(), unlit);
    EXPECT_EQ(at(other, {0, 0}), QColor(255, 0, 0));
}

TEST(SegmentDigitCell, ResetDegitLightsEverySegmentAndRestoresTheSettings)
{
    SegmentDigit cell;
    cell.setDigitCount(2);
    cell.setZeroMode(2);
    // Left in force, this shift would turn "88" into "8 " and leave the last position dark. The
    // settings therefore have to be out of effect while all segments are lit.
    cell.setShift(1);
    cell.setFillZero(2);
    cell.showAllSegments(true);
    // Only the three settings are restored; the text of one 8 per position stays as the cell's
    // value.
    EXPECT_EQ(cell.value(), QVariant(u"88"_s));
    for (int position = 0; position < 2; ++position) {
        EXPECT_EQ(at(cell, inPosition(position, Middle)), Lit);
        EXPECT_EQ(at(cell, inPosition(position, UpperRight)), Lit);
    }
    EXPECT_EQ(cell.zeroMode(), 2);
    EXPECT_EQ(cell.shift(), 1);
    EXPECT_EQ(cell.fillZero(), 2);

    cell.showAllSegments(false);
    EXPECT_EQ(cell.value(), QVariant(u""_s));
    EXPECT_FALSE(showsColor(cell.picture(), Lit));
    EXPECT_EQ(at(cell, Middle), Unlit);
}

TEST(SegmentDigitCell, ResetDegitRestoresThroughTheSetters)
{
    SegmentDigit cell;
    // Reading stores the 9 and the 7 without limits. Restoring them after the lighting goes
    // through the setters, which for 2 positions allow a shift of 1 and a fill of 2.
    cell.readProperties({{u"Keta"_s, 2}, {u"Shift"_s, 9}, {u"FillZero"_s, 7}});
    cell.showAllSegments(true);
    EXPECT_EQ(cell.shift(), 1);
    EXPECT_EQ(cell.fillZero(), 2);
}

TEST(SegmentDigitCell, ReadPropertiesStoresUnlimitedAndOnlyClears)
{
    SegmentDigit cell;
    cell.readProperties({{u"Keta"_s, 20}, {u"ZeroMode"_s, 9}, {u"Value"_s, 8},
                         {u"BackColor"_s, 0x00FF0000u}});
    EXPECT_EQ(cell.digitCount(), 20);
    EXPECT_EQ(cell.zeroMode(), 9);
    EXPECT_EQ(cell.value(), QVariant(8));
    // Reading 20 positions does not resize the cell, which keeps the size of its original 4.
    EXPECT_EQ(cell.size(), QSize(52, 20));
    // The 8 that was read is not drawn either: the surface is only cleared to the new back colour.
    EXPECT_TRUE(isFilledWith(cell.picture(), QColor(0, 0, 255)));
    EXPECT_FALSE(cell.isPropertyChanged(u"Keta"));

    cell.setValue(8);
    // The redraw leaves the count beyond the limit alone, so it is written back as it was read.
    EXPECT_EQ(cell.writeProperties().value(u"Keta"_s).toInt(), 20);
    EXPECT_TRUE(cell.isPropertyChanged(u"Value"));
}

// Records what the cell passes in and then overwrites the three references with a preset answer,
// as a user's choice would.
class FakeDigitSettingsDialog final : public DigitSettingsDialog
{
public:
    qint32 chooseDigitSettings(QWidget *owner, qint16 keta, qint16 &zeroMode, qint16 &shift,
                       qint16 &fillZero) override
    {
        seenOwner = owner;
        seenKeta = keta;
        // Has to come before the assignments below, or it would record the answer instead of the
        // cell's settings.
        seen = {zeroMode, shift, fillZero};
        zeroMode = answer[0];
        shift = answer[1];
        fillZero = answer[2];
        return result;
    }

    qint32 result = 1;
    std::array<qint16, 3> answer{};
    QWidget *seenOwner = nullptr;
    qint16 seenKeta = 0;
    std::array<qint16, 3> seen{};
};

TEST(SegmentDigitCell, ShowSetDlgStoresTheAnswerAsItComes)
{
    SegmentDigit cell;
    FakeDigitSettingsDialog dialog;
    cell.setSettingsDialog(&dialog);
    cell.setDigitCount(3);
    cell.setZeroMode(2);
    cell.setShift(1);
    cell.setFillZero(3);
    dialog.result = 42;
    // The setters would not take a zero mode of 7 or, with 3 positions, a shift of 9. Finding them
    // in the cell shows that the answer bypasses the limits.
    dialog.answer = {7, 9, -4};

    EXPECT_EQ(cell.chooseSettings(), 42);
    EXPECT_EQ(dialog.seenOwner, &cell);
    EXPECT_EQ(dialog.seenKeta, 3);
    EXPECT_EQ(dialog.seen, (std::array<qint16, 3>{2, 1, 3}));
    EXPECT_EQ(cell.zeroMode(), 7);
    EXPECT_EQ(cell.shift(), 9);
    EXPECT_EQ(cell.fillZero(), -4);
}

TEST(SegmentDigitCell, ShowSetDlgRedrawsWithoutMarkingChanged)
{
    SegmentDigit cell;
    FakeDigitSettingsDialog dialog;
    cell.setSettingsDialog(&dialog);
    dialog.result = 0;
    EXPECT_EQ(cell.chooseSettings(), 0);
    // A new cell would still have the back colour here, so the unlit segment proves the redraw,
    // even with a result of 0.
    EXPECT_EQ(at(cell, Middle), Unlit);
    EXPECT_FALSE(cell.isPropertyChanged(u"ZeroMode"));
    EXPECT_FALSE(cell.isPropertyChanged(u"Shift"));
    EXPECT_FALSE(cell.isPropertyChanged(u"FillZero"));
}

TEST(SegmentDigitCell, ShowSetDlgWithoutTheLibraryDoesNothing)
{
    SegmentDigit cell;
    cell.setZeroMode(2);
    const qint64 picture = cell.picture().cacheKey();
    // No dialog was set, so the call returns 0, keeps the settings and leaves the picture undrawn.
    EXPECT_EQ(cell.chooseSettings(), 0);
    EXPECT_EQ(cell.zeroMode(), 2);
    EXPECT_EQ(cell.picture().cacheKey(), picture);
}

// Counts the presses that reach the window beneath the cell.
class Beneath : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

TEST(SegmentDigitCell, DoubleClickRaisesDblClickAndPressesStayOnTheCell)
{
    Beneath window;
    // The window owns the cell as its child and deletes it, so the plain pointer needs no cleanup.
    auto *cell = new SegmentDigit(&window);
    window.show();
    QSignalSpy dblClick(cell, &SegmentDigit::doubleClicked);
    QTest::mouseDClick(cell, Qt::LeftButton);
    EXPECT_EQ(dblClick.count(), 1);
    QTest::mouseDClick(cell, Qt::RightButton);
    EXPECT_EQ(dblClick.count(), 1);
    QTest::mousePress(cell, Qt::LeftButton);
    // Qt passes a mouse press that a widget ignores on to its parent. A count of 0 shows that the
    // cell accepted its presses, including those within the double clicks.
    EXPECT_EQ(window.presses, 0);
}

} // namespace
