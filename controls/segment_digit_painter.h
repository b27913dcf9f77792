#pragma once

#include "controls/segment_digit_values.h"

#include <QImage>
#include <QSize>

// What a cell fixes once at creation from the operating system's version. Windows 9x and NT 4
// drew thin digits one pixel apart; every other system, ours included, draws them bold.
struct DigitDrawingVariant
{
    qint16 CharExtra = 0;
    bool DigitBold = true;
};

// The picture of a cell of `size` pixels at `devicePixelRatio` device pixels each: BackColor,
// an unlit "8" at every position from the left, the formatted value lit from the right.
QImage paintSegmentDigit(const SegmentDigitValues &values, QSize size, qreal devicePixelRatio,
                         DigitDrawingVariant variant);

// A blank position is drawn as the font's all-off glyph: its own space is narrower than "8".
QString segmentDigitDrawnText(const QString &text);
