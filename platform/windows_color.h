#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are kept as Windows keeps them: 0x00BBGGRR, red in the lowest byte.
inline QColor fromWindowsColor(quint32 color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

inline quint32 toWindowsColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return static_cast<quint32>(rgb.red()) | static_cast<quint32>(rgb.green()) << 8
        | static_cast<quint32>(rgb.blue()) << 16;
}
