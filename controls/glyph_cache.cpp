/*
 * Looks a cell up and either restores its stored pixels to the scratch or draws it there and keeps
 * a copy. On both paths the scratch and the returned dots agree.
 */
#include "controls/glyph_cache.h"

#include "controls/dot_fonts.h"
#include "controls/glyph_rasterizer.h"

namespace {

// A name of every character the code page holds in every face would otherwise keep megabytes.
constexpr qsizetype MostCells = 2048;

} // namespace

size_t qHash(const GlyphCache::Key &key, size_t seed)
{
    return qHashMulti(seed, key.text, static_cast<int>(key.face), key.bold, key.offset.x(),
                      key.offset.y());
}

GlyphBitmap GlyphCache::draw(GlyphRasterizer &scratch, const QString &text, StripFont face,
                             bool bold, QPoint offset)
{
    Key key{text, face, bold, offset};
    const auto found = m_drawn.constFind(key);
    if (found != m_drawn.constEnd()) {
        scratch.putBack(found->scratch);
        return found->glyph;
    }
    scratch.erase();
    scratch.draw(text, dotFont(face, bold), offset);
    // Emptied whole, not by age: the 2049th distinct cell drops the other 2048 and is then stored
    // alone.
    if (m_drawn.size() >= MostCells)
        m_drawn.clear();
    const GlyphBitmap glyph = scratch.glyph();
    m_drawn.insert(std::move(key), {scratch.image().copy(), glyph});
    return glyph;
}
