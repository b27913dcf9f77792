#pragma once

#include "controls/glyph_bitmap.h"
#include "controls/strip_font_choice.h"

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>

class GlyphRasterizer;

// The cells drawn so far, by text, face, boldness and offset: every stop shows a name, and the
// names of a route share most of their characters. Drawing takes the font engine; putting a
// cell back is a copy of its 16 × 16 pixels.
class GlyphCache
{
public:
    // Leaves the scratch as erasing it and drawing the text would, and gives its dots.
    GlyphBitmap draw(GlyphRasterizer &scratch, const QString &text, StripFont face, bool bold,
                     QPoint offset);

private:
    struct Key
    {
        QString text;
        StripFont face;
        bool bold;
        QPoint offset;

        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed);

    struct Drawn
    {
        QImage scratch;
        GlyphBitmap glyph;
    };

    QHash<Key, Drawn> m_drawn;
};
