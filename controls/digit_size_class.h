#pragma once

#include <QSize>
#include <QtGlobal>

// The four sizes of a digit cell, by sizeClass; any other value is class 0.
struct DigitSizeClass
{
    static constexpr int TwipsPerPixel = 15;

    int positionTwips = 195;
    int heightTwips = 300;

    int positionPixels() const { return positionTwips / TwipsPerPixel; }
    int heightPixels() const { return heightTwips / TwipsPerPixel; }

    static DigitSizeClass of(qint16 degitSize)
    {
        switch (degitSize) {
        case 1:
            return {255, 390};
        case 2:
            return {285, 435};
        case 3:
            return {165, 225};
        default:
            return {195, 300};
        }
    }

    // The cell's surface for `keta` positions, in pixels.
    QSize cellSize(qint16 keta) const
    {
        return {positionPixels() * qMax<int>(0, keta), heightPixels()};
    }
};
