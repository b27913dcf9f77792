#include "controls/segment_digit.h"

#include <QPixmap>

#include <gtest/gtest.h>

// Runs with QT_SCALE_FACTOR=2: the cell's screen has two device pixels to a pixel.
namespace {

TEST(SegmentDigitHiDpi, DrawsAtTheScreensPixelRatio)
{
    SegmentDigit cell;
    cell.show();
    ASSERT_EQ(cell.devicePixelRatioF(), 2);
    cell.setValue(120);

    const QImage &picture = cell.picture();
    EXPECT_EQ(picture.size(), QSize(104, 40));
    EXPECT_EQ(picture.devicePixelRatio(), 2);
    // The middle segment of the "2" in position 2 is lit.
    EXPECT_EQ(picture.pixelColor(2 * (26 + 6), 2 * 9), QColor(248, 210, 114));

    // Drawn at that ratio, not a one-to-one picture made larger.
    SegmentDigitValues values;
    values.Value = 120;
    const QImage enlarged = paintSegmentDigit(values, cell.size(), 1, DigitDrawingVariant{})
                                .scaled(picture.size());
    EXPECT_NE(picture, enlarged);

    // Painting copies the picture device pixel for device pixel.
    EXPECT_EQ(cell.grab().toImage().convertToFormat(picture.format()), picture);
}

TEST(SegmentDigitHiDpi, ClearedSurfaceHasTheRatioToo)
{
    const SegmentDigit cell;
    EXPECT_EQ(cell.picture().size(), QSize(104, 40));
    EXPECT_EQ(cell.picture().devicePixelRatio(), 2);
}

} // namespace
