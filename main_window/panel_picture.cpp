/*
 * Paints the panel's background into an image, layer over layer: border colour, rounded black
 * panel, headings and arrow, grey band, cell frames with their unlit digits, and the note.
 * Coordinates are logical pixels, which the image's device pixel ratio scales. The helpers draw
 * with the hints the painter carries, so builtInPanelPicture sets those before it calls them. It
 * paints on a QImage, not a QPixmap, so a thread beside the GUI thread can run it.
 */
#include "main_window/panel_picture.h"

#include "main_window/panel_grid.h"

#include <QPainter>
#include <QPainterPath>


namespace {

const QColor Border(222, 222, 214);
const QColor Panel(Qt::black);
const QColor Lettering(Qt::white);
const QColor StripBand(112, 112, 112);
const QColor UnlitSegment(52, 52, 52);
const QColor FrameLine(200, 200, 200);

constexpr QSize PictureSize(690, 307);
// The vertical words above and below the grey band centre on this x; the band runs from 29 to 70,
// so its middle is 49.5.
constexpr int StripCentre = 49;

QFont letteringFont(qreal pointSize)
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

// Characters one under the other, centred on x, from top y down.
void drawVertical(QPainter &painter, const QString &text, int x, int y, int pitch)
{
    // Each character gets a square box of one pitch: three of them from y 6 at pitch 17 start at
    // 6, 23 and 40.
    for (const QChar character : text) {
        painter.drawText(QRect(x - pitch / 2, y, pitch, pitch), Qt::AlignCenter, QString(character));
        y += pitch;
    }
}

void drawRightArrow(QPainter &painter, QPointF from, qreal length)
{
    const QPointF tip = from + QPointF(length, 0);
    // The shaft stops 3 short of the tip, inside the 7-long head, so its blunt end does not show
    // past the point.
    painter.drawLine(from, tip - QPointF(3, 0));
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + QPointF(-7, -5));
    head.lineTo(tip + QPointF(-7, 5));
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

// One unlit seven-segment "8" in a box, as a cell looks with nothing lit.
void drawUnlitEight(QPainter &painter, const QRectF &box)
{
    const qreal t = 2.0;
    const qreal w = box.width() - 3;
    const qreal h = (box.height() - 4) / 2;
    const QPointF o = box.topLeft() + QPointF(1.5, 2);
    const QRectF horizontal[] = {{o.x() + t, o.y(), w - 2 * t, t},
                                 {o.x() + t, o.y() + h - t / 2, w - 2 * t, t},
                                 {o.x() + t, o.y() + 2 * h - t, w - 2 * t, t}};
    // A bar's length of h - 1.5 * t makes it meet its neighbours without overlap: the upper pair
    // ends at h - t / 2, where the middle bar begins, and the lower pair ends at 2 * h - t, where
    // the bottom bar begins.
    const QRectF vertical[] = {{o.x(), o.y() + t, t, h - 1.5 * t},
                               {o.x() + w - t, o.y() + t, t, h - 1.5 * t},
                               {o.x(), o.y() + h + t / 2, t, h - 1.5 * t},
                               {o.x() + w - t, o.y() + h + t / 2, t, h - 1.5 * t}};
    for (const QRectF &segment : horizontal)
        painter.fillRect(segment, UnlitSegment);
    for (const QRectF &segment : vertical)
        painter.fillRect(segment, UnlitSegment);
}

void drawCellFrames(QPainter &painter)
{
    for (int position = 1; position <= PanelGrid::Positions; ++position) {
        // Filled, not stroked: a stroke of a pixel's width leaves out corner pixels at scale 2.
        const QRect cell = PanelGrid::cellRect(position);
        // The frame goes first; the cell painted over it leaves just the rim in the line colour.
        painter.fillRect(PanelGrid::frameRect(position), FrameLine);
        painter.fillRect(cell, Panel);
        const qreal digitWidth = cell.width() / 4.0;
        for (int digit = 0; digit < 4; ++digit)
            drawUnlitEight(painter, QRectF(cell.left() + digit * digitWidth, cell.top(), digitWidth,
                                           cell.height()));
    }
}

} // namespace

QImage builtInPanelPicture(qreal devicePixelRatio)
{
    QImage picture(PictureSize * devicePixelRatio, QImage::Format_RGB32);
    // Has to come before the painter starts on the image. At ratio 2 the image has 1380 x 614
    // pixels, yet the drawing below still counts to 690 x 307.
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Border);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Panel);
    painter.drawRoundedRect(QRectF(3, 3, PictureSize.width() - 6, PictureSize.height() - 6), 9, 9);

    painter.setPen(Lettering);
    painter.setFont(letteringFont(10.5));
    const QRect heading(98, 5, 100, 18);
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("整理券番号"));
    painter.setPen(QPen(Lettering, 2));
    drawRightArrow(painter, QPointF(190, 14), 34);

    painter.setPen(Lettering);
    painter.setFont(letteringFont(12));
    drawVertical(painter, QStringLiteral("運賃は"), StripCentre, 6, 17);
    painter.fillRect(QRect(29, 56, 41, 198), StripBand);
    drawVertical(painter, QStringLiteral("まで"), StripCentre, 258, 17);

    // Keeps the frames and segments hard-edged; bars at fractional coordinates would otherwise
    // blend into the black.
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawCellFrames(painter);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Lettering);
    painter.setFont(letteringFont(9.75));
    painter.drawText(QRect(90, 260, 590, 32), Qt::AlignCenter,
                     QStringLiteral("小児の運賃は大人の半額です。（10円未満の端数は10円に切り上げます）"));
    return picture;
}
