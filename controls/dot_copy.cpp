/*
 * Walks the glyph's square and writes only its set dots, so overlapping glyphs add up.
 */
#include "controls/dot_copy.h"

void copyGlyphDots(const GlyphBitmap &glyph, QImage &picture, QPoint cell, bool transposed,
                   QRgb color)
{
    for (int p = 0; p < GlyphBitmap::Size; ++p) {
        for (int q = 0; q < GlyphBitmap::Size; ++q) {
            if (!glyph.dot(p, q))
                continue;
            // Dot (3, 5) lands 6 right and 10 down of cell, or 10 right and 6 down when
            // transposed.
            const QPoint dot = cell + (transposed ? QPoint(2 * q, 2 * p) : QPoint(2 * p, 2 * q));
            if (picture.rect().contains(dot))
                picture.setPixel(dot, color);
        }
    }
}
