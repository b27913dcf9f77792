#include "main_window/panel_grid.h"
#include "main_window/panel_window.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

// Runs once at Qt's scale 1 and once at scale 2, and reads the screen's pixels of both.
namespace {

const QRgb FrameLine = qRgb(200, 200, 200);

// One screen row across a caption, as a reader sees it: the frame line of a cell, black, or
// part of the caption's text.
char rowKind(const QImage &shown, int y, int fromX, int toX)
{
    bool allFrame = true;
    bool allBlack = true;
    for (int x = fromX; x < toX; ++x) {
        const QRgb pixel = shown.pixel(x, y);
        allFrame = allFrame && pixel == FrameLine;
        allBlack = allBlack && std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 24;
    }
    return allFrame ? 'F' : allBlack ? ' ' : 'T';
}

// From the frame under the cell above (the panel's top for the first row) down to the frame
// over the caption's own cell: every row of the band, one letter each.
std::string band(const QImage &shown, qreal ratio, int position)
{
    const QRect label = PanelGrid::labelRect(position);
    const QRect cell = PanelGrid::cellRect(position);
    const int top = position > PanelGrid::Columns
        ? PanelGrid::cellRect(position - PanelGrid::Columns).bottom() + 1
        : label.top();
    std::string rows;
    for (int y = qRound(top * ratio); y < qRound(cell.top() * ratio); ++y)
        rows += rowKind(shown, y, qRound(label.left() * ratio), qRound((label.right() + 1) * ratio));
    return rows;
}

TEST(CaptionRows, EveryCaptionHasABlackRowUnderTheFrameAboveAndNoFrameLineThroughIt)
{
    PanelWindow window;
    window.start();
    window.useBuiltInPanelPictures();
    window.numberTicketLabels(0, false);
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shown.devicePixelRatio();
    ASSERT_EQ(shown.width(), qRound(690 * ratio));

    // F a frame line, T the caption's text, blank a black row. Under the first row's captions
    // lies the panel's heading, not a frame.
    const QRegularExpression firstRow(QStringLiteral("^ *T+ *F+ *$"));
    const QRegularExpression otherRows(QStringLiteral("^ *F+ +T+ *F+ *$"));
    for (int position = 1; position <= PanelGrid::Positions; ++position) {
        const std::string rows = band(shown, ratio, position);
        const QRegularExpression &expected = position <= PanelGrid::Columns ? firstRow : otherRows;
        EXPECT_TRUE(expected.match(QString::fromStdString(rows)).hasMatch())
            << "position " << position << " at scale " << ratio << ": [" << rows << "]";
    }
}

} // namespace
