#pragma once

#include "controls/glyph_bitmap.h"

#include <QImage>
#include <QPoint>

class QFont;
class QString;

// The 16 × 16 scratch picture one character cell is drawn into: black text on white, without
// antialiasing, so every pixel is either a dot or not.
class GlyphRasterizer
{
public:
    GlyphRasterizer();

    void erase();
    // Draws the text with its top-left corner at the offset; two half-width characters stand
    // side by side. Draws over what is there.
    void draw(const QString &text, const QFont &font, QPoint offset);
    // Makes the picture one drawn before, copied into its own pixels.
    void putBack(const QImage &drawn);

    GlyphBitmap glyph() const;
    const QImage &image() const { return m_image; }

private:
    QImage m_image;
};
