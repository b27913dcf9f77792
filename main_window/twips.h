#pragma once

#include <QtMath>

// Window places and sizes are kept in twips, 15 to a pixel.
namespace Twips {

constexpr int PerPixel = 15;

constexpr qint32 fromPixels(int pixels)
{
    return pixels * PerPixel;
}

inline int toPixels(qint32 twips)
{
    return qRound(static_cast<double>(twips) / PerPixel);
}

} // namespace Twips
