#pragma once

#include <QtMath>

#include <algorithm>
#include <limits>

// Window places and sizes are kept in twips, 15 to a pixel.
namespace Twips {

constexpr int PerPixel = 15;

// A place read from a file may lie far outside any screen: its twips stay within the field's range.
constexpr qint32 fromPixels(int pixels)
{
    return static_cast<qint32>(std::clamp<qint64>(qint64(pixels) * PerPixel,
                                                   std::numeric_limits<qint32>::min(),
                                                   std::numeric_limits<qint32>::max()));
}

inline int toPixels(qint32 twips)
{
    return qRound(static_cast<double>(twips) / PerPixel);
}

} // namespace Twips
