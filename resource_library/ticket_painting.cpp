#include "resource_library/ticket_painting.h"

#include "resource_library/barcode_picture.h"

#include <QPainter>

#include <algorithm>

namespace {

void paintText(QPainter &painter, const TicketItem &item, const QString &text)
{
    QFont font(item.face);
    font.setPixelSize(item.pixelSize);
    font.setBold(item.bold);
    painter.setFont(font);
    painter.setPen(item.color);
    painter.save();
    QRect area = item.box;
    if (item.rotation == 90) {
        // Turned a quarter clockwise, the box's height is the line's length.
        painter.translate(item.box.right() + 1, item.box.top());
        painter.rotate(90);
        area = QRect(0, 0, item.box.height(), item.box.width());
    }
    painter.drawText(area, static_cast<int>(item.alignment | Qt::TextSingleLine), text);
    painter.restore();
}

void paintBarcode(QPainter &painter, const TicketItem &item, const QString &data)
{
    // None of the symbologies carries more than ASCII (a stop name, say).
    if (std::any_of(data.begin(), data.end(), [](QChar c) { return c.unicode() > 0x7F; }))
        return;
    const QImage bars = barcodePicture(item.symbology, data.toLatin1());
    if (bars.isNull())
        return;
    QImage tinted = bars.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < tinted.height(); ++y) {
        for (int x = 0; x < tinted.width(); ++x) {
            const bool dark = qGray(tinted.pixel(x, y)) < 128;
            tinted.setPixel(x, y, dark ? item.color.rgb() : qRgba(0, 0, 0, 0));
        }
    }
    // Whole pixels per module keep the bars crisp; a code wider than its box is squeezed.
    const int modules = tinted.width();
    const int perModule = qMax(1, item.box.width() / qMax(modules, 1));
    const int width = modules * perModule <= item.box.width() ? modules * perModule : item.box.width();
    const QRect target(item.box.left() + (item.box.width() - width) / 2, item.box.top(), width,
                       item.box.height());
    painter.drawImage(target, tinted);
}

} // namespace

void paintTicket(QPainter &painter, const TicketPlugin &plugin, const TicketFields &fields)
{
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), plugin.size));
    painter.fillRect(QRect(QPoint(0, 0), plugin.size), plugin.paper);
    for (const TicketItem &item : plugin.items) {
        switch (item.kind) {
        case TicketItem::Kind::Rectangle:
            painter.fillRect(item.box, item.color);
            break;
        case TicketItem::Kind::Line:
            painter.setPen(QPen(item.color, item.lineWidth));
            painter.drawLine(item.line);
            break;
        case TicketItem::Kind::Text:
            paintText(painter, item, item.content->expand(fields));
            break;
        case TicketItem::Kind::Barcode:
            paintBarcode(painter, item, item.content->expand(fields));
            break;
        }
    }
    painter.restore();
}
