/*
 * Serves pictures from two maps, one of unlit layers and one of single lit positions, each filled
 * through paintSegmentDigitText at first need. draw first checks whether the text can be composed
 * and otherwise paints it whole, past both maps. A composed picture is copied row by row, the left
 * part from the unlit layer and the rest from the glyphs. Nothing here locks, so the cells that
 * share the instance must draw on one thread.
 */
#include "controls/segment_digit_glyph_cache.h"

#include "controls/digit_size_class.h"
#include "controls/segment_digit_painter.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Colours picked one after another must not grow the caches without end.
constexpr size_t MostLooks = 256;

// Clearing ends the life of references handed out earlier from the same map. draw takes one
// reference from each map, and filling one map never clears the other.
template <typename Map>
void makeRoom(Map &looks)
{
    if (looks.size() >= MostLooks)
        looks.clear();
}

// A character's place in a GlyphSet, or -1 when it has none.
qsizetype glyphIndex(QChar character)
{
    if (character >= u'0' && character <= u'9')
        return character.unicode() - u'0';
    if (character == u'-')
        return 10;
    return character == u'!' ? 11 : -1;
}

// With the digit count and size reduced to one position, cells of 3 and of 5 digits that otherwise
// look alike share one glyph set.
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

void SegmentDigitGlyphCache::draw(QImage &picture, const SegmentDigitLook &look,
                                  const QString &drawnText)
{
    if (!canPutTogether(look, drawnText)) {
        picture = paintSegmentDigitText(look, drawnText);
        return;
    }
    const QImage &unlit = unlitLayer(look);
    if (drawnText.isEmpty()) {
        picture = unlit;
        return;
    }
    // After an empty text the picture shares the layer's pixels. Writing to it then would make
    // bits() copy pixels that are about to be overwritten, so a new image is cheaper.
    if (!picture.isDetached() || picture.size() != unlit.size()
        || picture.format() != unlit.format()
        || picture.devicePixelRatio() != unlit.devicePixelRatio())
        picture = QImage(unlit.size(), unlit.format());
    picture.setDevicePixelRatio(unlit.devicePixelRatio());

    GlyphSet &glyphs = glyphSet(look);
    // The pointers stay valid until the copy below: painting another glyph fills only its own
    // slot, and constBits does not detach.
    QVarLengthArray<const uchar *, 15> lit;
    qsizetype positionBytes = 0;
    for (const QChar character : drawnText) {
        // The index is never -1 here, because canPutTogether has refused texts with other
        // characters.
        QImage &glyph = glyphs[static_cast<size_t>(glyphIndex(character))];
        if (glyph.isNull())
            glyph = paintSegmentDigitText(onePosition(look), QString(character));
        lit.append(glyph.constBits());
        // RGB32 rows have no padding, so this is exactly one position's width. With positions of
        // 20 device pixels it is 80 bytes: 2 characters in a cell of 5 leave 240 unlit bytes, and
        // the glyphs go to 240 and 320.
        positionBytes = glyph.bytesPerLine();
    }
    // Each row: the unlit positions on the left, then one row of each lit glyph.
    const qsizetype unlitBytes = (look.keta - drawnText.size()) * positionBytes;
    const qsizetype bytesPerLine = picture.bytesPerLine();
    const qsizetype unlitBytesPerLine = unlit.bytesPerLine();
    const int rows = picture.height();
    uchar *row = picture.bits();
    const uchar *unlitRow = unlit.constBits();
    for (int y = 0; y < rows; ++y, row += bytesPerLine, unlitRow += unlitBytesPerLine) {
        std::memcpy(row, unlitRow, static_cast<size_t>(unlitBytes));
        uchar *position = row + unlitBytes;
        for (const uchar *glyph : lit) {
            std::memcpy(position, glyph + y * positionBytes,
                        static_cast<size_t>(positionBytes));
            position += positionBytes;
        }
    }
}

bool SegmentDigitGlyphCache::canPutTogether(const SegmentDigitLook &look,
                                            const QString &drawnText)
{
    const qreal ratio = look.devicePixelRatio;
    // Each position must start on a whole device pixel and advance by its plain width, which extra
    // spacing or a ratio such as 1.5 could upset. A text longer than keta would make the unlit
    // byte count negative.
    if (look.variant.CharExtra != 0 || look.keta < 1 || ratio < 1 || ratio != std::floor(ratio)
        || look.size != DigitSizeClass::of(look.sizeClass).cellSize(look.keta)
        || drawnText.size() > look.keta)
        return false;
    return std::all_of(drawnText.cbegin(), drawnText.cend(),
                       [](QChar character) { return glyphIndex(character) >= 0; });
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
    // The lit colour stays in this key, unlike in the unlit layer's, because a glyph's picture
    // holds both colours.
    const LookKey key = onePosition(look).key();
    auto found = m_glyphSets.find(key);
    if (found == m_glyphSets.end()) {
        makeRoom(m_glyphSets);
        found = m_glyphSets.emplace(key, GlyphSet()).first;
    }
    return found->second;
}
