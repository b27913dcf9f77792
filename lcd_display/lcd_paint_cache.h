#pragma once

#include "lcd_display/text_picture_cache.h"

#include <QImage>
#include <QString>

// What LcdPainter keeps from one paint for the next, each at the device's own pixel size: the
// frame that stays while the stops change (screens, bands, cells and their numbers) and the
// lines of text.
struct LcdPaintCache
{
    QImage frame;
    QString frameKey;
    TextPictureCache text;
};
