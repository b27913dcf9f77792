#include "controls/segment_digit_glyph_cache.h"

#include "controls/digit_size_class.h"
#include "controls/segment_digit_painter.h"

#include <cmath>
#include <cstring>

namespace {

// Colours picked one after another must not grow the caches without end.
constexpr size_t MostLooks = 256;

template <typename Map>
void makeRoom(Map &looks)
{
    if (looks.size() >= MostLooks)
        looks.clear();
}

SegmentDigitLook onePosition(const SegmentDigitLook &look)
{
    SegmentDigitLook single = look;
    single.keta = 1;
    single.size = DigitSizeClass::of(look.sizeClass).cellSize(1);
    return single;
}

} // namespace

SegmentDigitGlyphCache &SegmentDigitGlyphCache::shared()
{
    static SegmentDigitGlyphCache cache;
    return cache;
}

QImage SegmentDigitGlyphCache::picture(const SegmentDigitLook &look, const QString &drawnText)
{
    if (!canPutTogether(look, drawnText))
        return paintSegmentDigitText(look, drawnText);
    QImage picture = unlitLayer(look);
    if (drawnText.isEmpty())
        return picture;
    GlyphSet &glyphs = glyphSet(look);
    const auto ratio = static_cast<int>(look.devicePixelRatio);
    const qsizetype rowBytes = static_cast<qsizetype>(
        DigitSizeClass::of(look.sizeClass).positionPixels() * ratio * sizeof(QRgb));
    const int rows = picture.height();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    uchar *left = picture.bits() + (look.keta - drawnText.size()) * rowBytes;
    for (const QChar character : drawnText) {
        QImage &glyph = glyphs[static_cast<size_t>(Glyphs.indexOf(character))];
        if (glyph.isNull())
            glyph = paintSegmentDigitText(onePosition(look), QString(character));
        const uchar *from = glyph.constBits();
        const qsizetype glyphBytesPerLine = glyph.bytesPerLine();
        for (int y = 0; y < rows; ++y)
            std::memcpy(left + y * bytesPerLine, from + y * glyphBytesPerLine,
                        static_cast<size_t>(rowBytes));
        left += rowBytes;
    }
    return picture;
}

bool SegmentDigitGlyphCache::canPutTogether(const SegmentDigitLook &look,
                                            const QString &drawnText)
{
    const qreal ratio = look.devicePixelRatio;
    if (look.variant.CharExtra != 0 || look.keta < 1 || ratio < 1 || ratio != std::floor(ratio)
        || look.size != DigitSizeClass::of(look.sizeClass).cellSize(look.keta)
        || drawnText.size() > look.keta)
        return false;
    for (const QChar character : drawnText) {
        if (!Glyphs.contains(character))
            return false;
    }
    return true;
}

const QImage &SegmentDigitGlyphCache::unlitLayer(const SegmentDigitLook &look)
{
    SegmentDigitLook unlit = look;
    // The lit colour never shows in the unlit layer: looks that differ in it share one.
    unlit.litColor = 0;
    const LookKey key = unlit.key();
    auto found = m_unlitLayers.find(key);
    if (found == m_unlitLayers.end()) {
        makeRoom(m_unlitLayers);
        found = m_unlitLayers.emplace(key, paintSegmentDigitText(unlit, QString())).first;
    }
    return found->second;
}

SegmentDigitGlyphCache::GlyphSet &SegmentDigitGlyphCache::glyphSet(const SegmentDigitLook &look)
{
    const LookKey key = onePosition(look).key();
    auto found = m_glyphSets.find(key);
    if (found == m_glyphSets.end()) {
        makeRoom(m_glyphSets);
        found = m_glyphSets.emplace(key, GlyphSet()).first;
    }
    return found->second;
}
