#pragma once

#include "controls/glyph_bitmap.h"

#include <QImage>
#include <QPoint>

// Copies a glyph into the strip as single-pixel dots on a 2-pixel pitch: glyph pixel (p, q)
// lands at cell + (2p, 2q), or at cell + (2q, 2p) when transposed, which turns horizontal
// brackets and arrows into their vertical-writing forms. Every other pixel keeps its colour;
// dots outside the picture are dropped.
void copyGlyphDots(const GlyphBitmap &glyph, QImage &picture, QPoint cell, bool transposed,
                   QRgb color);
