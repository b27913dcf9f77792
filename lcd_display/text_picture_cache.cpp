/*
 * Turns a line of text into a picture and keeps the most recently used ones. picture() builds a
 * key from everything that affects the drawing and looks it up; on a miss drawnLine() composes the
 * picture glyph by glyph. The list holds the pictures in order of use and the hash points into it,
 * so both must change together.
 */
#include "lcd_display/text_picture_cache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

#include <cmath>

namespace {

// The line at the device's pixel size, each glyph rasterized by the font's own rasterizer: the
// painter outlines glyphs above 64 pixels and fills the outlines, many times slower for the
// large names of the guidance screen.
QImage drawnLine(const QString &text, const QFont &font, const QColor &colour, qreal devicePixelRatio)
{
    QFont devicePixels = font;
    // The font needs a size in pixels: one set in points reports -1 here and would be drawn at 1
    // pixel.
    devicePixels.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * devicePixelRatio))));
    const QFontMetricsF metrics(devicePixels);
    const QRawFont raw = QRawFont::fromFont(devicePixels);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    double width = 0;
    for (const QPointF &advance : advances)
        width += advance.x();
    QImage picture(std::max(1, static_cast<int>(std::ceil(width)) + 2),
                   std::max(1, static_cast<int>(std::ceil(metrics.height()))), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const int red = colour.red();
    const int green = colour.green();
    const int blue = colour.blue();
    const int opacity = colour.alpha();
    double x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // Coverage as one byte a pixel, whatever form the rasterizer gave it.
        const QImage alpha = raw.alphaMapForGlyph(glyphs[i], QRawFont::PixelAntialiasing)
                                 .convertToFormat(QImage::Format_Alpha8);
        const QRectF bounds = raw.boundingRect(glyphs[i]);
        if (!alpha.isNull() && !alpha.size().isEmpty()) {
            QImage glyph(alpha.size(), QImage::Format_ARGB32_Premultiplied);
            const int width = alpha.width();
            for (int row = 0; row < alpha.height(); ++row) {
                const uchar *coverage = alpha.constScanLine(row);
                auto *pixel = reinterpret_cast<QRgb *>(glyph.scanLine(row));
                // Coverage scales the colour's own opacity: 128 at opacity 128 gives 64. The
                // picture's format needs the colours premultiplied by that result.
                for (int column = 0; column < width; ++column)
                    pixel[column] = qPremultiply(qRgba(red, green, blue, coverage[column] * opacity / 255));
            }
            // Whole-pixel positions keep the glyph from being resampled; x itself stays unrounded,
            // so rounding errors do not add up along the line.
            painter.drawImage(QPointF(std::round(x + bounds.left()), std::round(metrics.ascent() + bounds.top())), glyph);
        }
        x += advances[i].x();
    }
    painter.end();
    // Set after drawing, so the positions above count device pixels. At ratio 2, a picture 200
    // pixels wide then paints 100 wide.
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

} // namespace

// The reference points into the list and holds until the entry is evicted, so a caller that keeps
// the picture longer must copy it.
const QImage &TextPictureCache::picture(const QString &text, const QFont &font, const QColor &colour,
                                        qreal devicePixelRatio)
{
    const QString key = font.key() + u'\x1f' + QString::number(colour.rgba(), 16) + u'\x1f'
        + QString::number(devicePixelRatio) + u'\x1f' + text;
    if (const auto found = m_entries.constFind(key); found != m_entries.constEnd()) {
        // Splicing moves the node without invalidating iterators, so the hash needs no update.
        m_order.splice(m_order.begin(), m_order, *found);
        return m_order.front().picture;
    }
    m_order.push_front({key, drawnLine(text, font, colour, devicePixelRatio)});
    m_entries.insert(key, m_order.begin());
    if (m_order.size() > Capacity) {
        // The key is read from the last entry, so the hash is cleared before that entry goes.
        m_entries.remove(m_order.back().key);
        m_order.pop_back();
    }
    return m_order.front().picture;
}
