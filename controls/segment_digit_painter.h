#pragma once

#include "controls/digit_drawing_variant.h"
#include "controls/segment_digit_look.h"
#include "controls/segment_digit_values.h"

#include <QImage>
#include <QSize>

// The picture of a cell of `size` pixels at `devicePixelRatio` device pixels each: BackColor,
// an unlit "8" at every position from the left, the formatted value lit from the right.
QImage paintSegmentDigit(const SegmentDigitValues &values, QSize size, qreal devicePixelRatio,
                         DigitDrawingVariant variant);

// The same picture for a text already in its drawn form, painted glyph by glyph through the font.
QImage paintSegmentDigitText(const SegmentDigitLook &look, const QString &drawnText);

// The formatted value in its drawn form.
QString segmentDigitShownText(const SegmentDigitValues &values);

// A blank position is drawn as the font's all-off glyph: its own space is narrower than "8".
QString segmentDigitDrawnText(const QString &text);
