#pragma once

#include "resource_library/ticket_template.h"

#include <QColor>
#include <QLine>
#include <QRect>
#include <QString>

#include <optional>

// One thing a ticket's drawing puts on the paper, in the order of the list.
struct TicketItem
{
    enum class Kind { Rectangle, Line, Text, Barcode };
    enum class Symbology { Codabar, Code39, Interleaved2of5 };

    Kind kind = Kind::Rectangle;
    QRect box;     // rectangle, text and barcode
    QLine line;
    int lineWidth = 1;
    QColor color{Qt::black};
    // Text: a face the panel names ("ＭＳ ゴシック"), its pixel size and weight, where it sits in
    // the box, and 0 or 90 degrees (then it runs down the box).
    QString face;
    int pixelSize = 12;
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int rotation = 0;
    Symbology symbology = Symbology::Codabar;
    std::optional<TicketTemplate> content;  // text and barcode
};
