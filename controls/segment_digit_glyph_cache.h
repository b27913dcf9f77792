#pragma once

#include "controls/segment_digit_look.h"

#include <QImage>
#include <QString>

#include <array>
#include <map>

// Puts a cell's picture together from pieces painted once: the unlit layer of each look and one
// position per glyph, face, size class, colours and device pixel ratio. The digits, "-" and "!"
// advance exactly one position and keep their ink inside it, so a position depends on its own
// glyph alone. Any other text, a cell not laid out to its positions or a fractional pixel ratio
// is painted whole.
class SegmentDigitGlyphCache
{
public:
    // The one the cells share.
    static SegmentDigitGlyphCache &shared();

    // Into `picture` itself when nothing else shares it and it has the size, else into a new one.
    void draw(QImage &picture, const SegmentDigitLook &look, const QString &drawnText);

private:
    using LookKey = decltype(SegmentDigitLook().key());
    // One position of each glyph "0" to "9", "-" and "!", painted when first shown.
    using GlyphSet = std::array<QImage, 12>;

    static bool canPutTogether(const SegmentDigitLook &look, const QString &drawnText);
    const QImage &unlitLayer(const SegmentDigitLook &look);
    GlyphSet &glyphSet(const SegmentDigitLook &look);

    std::map<LookKey, QImage> m_unlitLayers;
    std::map<LookKey, GlyphSet> m_glyphSets;
};
