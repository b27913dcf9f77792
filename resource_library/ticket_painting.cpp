/*
 * Draws a ticket in two passes over its items. The first expands the texts and adds up characters
 * and covered pixels, and returns an error before anything is painted if a bound is passed. The
 * second fills the paper and paints the items in list order from the texts the first pass kept,
 * within a clip and a saved painter state.
 */
#include "resource_library/ticket_painting.h"

#include "resource_library/barcode_picture.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// Multiplied in 64 bits so that large sides do not overflow. An empty rectangle, such as a box
// wholly off the paper, counts as 0.
qint64 area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64{rect.width()} * rect.height();
}

// The pixels an item's drawing touches, at most: what bounds the time a ticket takes to draw.
// A glyph's outline costs about four times a plain area of its square.
qint64 coveredPixels(const TicketItem &item, const QString &content, const QRect &paper)
{
    switch (item.kind) {
    case TicketItem::Kind::Rectangle:
    case TicketItem::Kind::Barcode:
        // Only the part on the paper counts, since the clip drops the rest; lines and texts are
        // counted in full.
        return area(item.box & paper);
    case TicketItem::Kind::Line: {
        const qint64 length = static_cast<qint64>(QLineF(item.line).length());
        // The added width covers the pen's square caps, half a width beyond each end: length 100
        // and width 10 count as (100 + 10) * 10 = 1100.
        return (length + item.lineWidth) * item.lineWidth;
    }
    case TicketItem::Kind::Text:
        return content.size() * 4 * qint64{item.pixelSize} * item.pixelSize;
    }
    return 0;
}

void paintText(QPainter &painter, const TicketItem &item, const QString &text)
{
    QFont font(item.face);
    font.setPixelSize(item.pixelSize);
    font.setBold(item.bold);
    painter.setFont(font);
    painter.setPen(item.color);
    // Font and pen were set before this save and outlive the restore below; paintTicket's outer
    // restore undoes them.
    painter.save();
    QRect area = item.box;
    if (item.rotation == 90) {
        // Turned a quarter clockwise, the box's height is the line's length.
        painter.translate(item.box.right() + 1, item.box.top());
        painter.rotate(90);
        // After the rotation x runs down the page and y runs left. A box at (10, 20), 30 wide and
        // 100 high, has its origin at (40, 20) and an area 100 by 30.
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
    // Whole pixels per module keep the bars crisp; a code wider than its box is squeezed.
    const int modules = bars.width();
    // With 100 modules, a box 250 wide gives 2 pixels each, a code 200 wide and 25 free on the
    // left. A box 80 wide gives 1 pixel each, which is too wide, so the code is squeezed to 80.
    const int perModule = qMax(1, item.box.width() / modules);
    const int width = modules * perModule <= item.box.width() ? modules * perModule : item.box.width();
    const int left = item.box.left() + (item.box.width() - width) / 2;
    // Each edge is computed from the code's start instead of by adding up module widths, so
    // rounding does not accumulate across a squeezed code.
    auto edge = [&](int module) { return left + static_cast<int>(qint64{module} * width / modules); };
    // Every row of a one-dimensional code is the same: each run of dark modules is one bar.
    for (int module = 0; module < modules;) {
        if (qGray(bars.pixel(module, 0)) >= 128) {
            ++module;
            continue;
        }
        const int first = module;
        while (module < modules && qGray(bars.pixel(module, 0)) < 128)
            ++module;
        painter.fillRect(QRect(edge(first), item.box.top(), edge(module) - edge(first), item.box.height()),
                         item.color);
    }
}

} // namespace

QString paintTicket(QPainter &painter, const TicketPlugin &plugin, const TicketFields &fields)
{
    const QRect paper(QPoint(0, 0), plugin.size);
    std::vector<QString> contents(plugin.items.size());
    qsizetype characters = 0;
    qint64 covered = area(paper);
    for (size_t i = 0; i < plugin.items.size(); ++i) {
        const TicketItem &item = plugin.items[i];
        const QString place = u"ticket.items[" + QString::number(i) + u"]";
        if (item.content) {
            // The limit is what earlier items left of the budget, so it bounds the ticket as a
            // whole and not each item.
            std::optional<QString> expanded =
                item.content->expand(fields, TicketPlugin::MaxTicketChars - characters);
            if (!expanded)
                return place + u": the ticket's texts and bar-code data come to more than "
                    + QString::number(TicketPlugin::MaxTicketChars) + u" characters";
            characters += expanded->size();
            contents[i] = std::move(*expanded);
        }
        covered += coveredPixels(item, contents[i], paper);
        // Tested after each item, so the message names the one that passed the bound.
        if (covered > TicketPlugin::MaxCoveredPixels)
            return place + u": the ticket's paper and items cover more than "
                + QString::number(TicketPlugin::MaxCoveredPixels) + u" pixels";
    }

    painter.save();
    // Items may reach beyond the paper, as a box's position and size are limited separately.
    painter.setClipRect(paper);
    painter.fillRect(paper, plugin.paper);
    for (size_t i = 0; i < plugin.items.size(); ++i) {
        const TicketItem &item = plugin.items[i];
        switch (item.kind) {
        case TicketItem::Kind::Rectangle:
            painter.fillRect(item.box, item.color);
            break;
        case TicketItem::Kind::Line:
            painter.setPen(QPen(item.color, item.lineWidth));
            painter.drawLine(item.line);
            break;
        case TicketItem::Kind::Text:
            paintText(painter, item, contents[i]);
            break;
        case TicketItem::Kind::Barcode:
            paintBarcode(painter, item, contents[i]);
            break;
        }
    }
    painter.restore();
    return {};
}
