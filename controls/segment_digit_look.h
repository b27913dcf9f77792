#pragma once

#include "controls/digit_drawing_variant.h"
#include "controls/segment_digit_values.h"

#include <QSize>

#include <tuple>

// Everything a cell's picture depends on but the text it lights.
struct SegmentDigitLook
{
    quint32 backColor = 0;
    quint32 unlitColor = 0;
    quint32 litColor = 0;
    qint16 keta = 0;
    qint16 sizeClass = 0;
    qint16 faceStyle = 0;
    QSize size;
    qreal devicePixelRatio = 1;
    DigitDrawingVariant variant;

    static SegmentDigitLook of(const SegmentDigitValues &values, QSize size,
                               qreal devicePixelRatio, DigitDrawingVariant variant)
    {
        return {values.BackColor, values.unlitColor, values.litColor, values.Keta,
                values.sizeClass, values.faceStyle, size, devicePixelRatio, variant};
    }

    bool operator==(const SegmentDigitLook &) const = default;

    // An order for the caches that keep pictures by look.
    auto key() const
    {
        return std::tuple(backColor, unlitColor, litColor, keta, sizeClass, faceStyle,
                          size.width(), size.height(), devicePixelRatio, variant.CharExtra,
                          variant.DigitBold);
    }
};
