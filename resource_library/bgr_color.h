#pragma once

#include <QColor>
#include <QtGlobal>

// Colours cross the settings and the library as 0x00BBGGRR, red in the lowest byte.
inline QColor bgrToQColor(quint32 bgr)
{
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

inline quint32 qColorToBgr(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return static_cast<quint32>(rgb.red()) | static_cast<quint32>(rgb.green()) << 8
        | static_cast<quint32>(rgb.blue()) << 16;
}
