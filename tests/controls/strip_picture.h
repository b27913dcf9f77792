/*
 * Reads a strip's name picture dot by dot, where lit means exactly equal to the dot colour, alpha
 * included; the picture is held by reference and must outlive this object.
 */
#pragma once

#include <QImage>
#include <QRect>

// The lit dots of a strip's name picture.
struct StripDots
{
    const QImage &picture;
    QRgb dot;

    bool lit(int x, int y) const { return picture.pixel(x, y) == dot; }

    int count() const
    {
        int dots = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                dots += lit(x, y) ? 1 : 0;
        }
        return dots;
    }

    // The smallest rectangle around every lit dot; empty when none is lit.
    QRect bounds() const
    {
        // A null rectangle united with another gives the other, so the first lit dot becomes the
        // box: dots at (2, 3) and (5, 7) give 4 by 5 from (2, 3).
        QRect box;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (lit(x, y))
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

    bool onlyDotsAndBackground(QRgb background) const
    {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (!lit(x, y) && picture.pixel(x, y) != background)
                    return false;
            }
        }
        return true;
    }
};
