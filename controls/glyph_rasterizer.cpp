/*
 * Draws text into a small picture and reads it back as dots. The picture keeps its pixels between
 * calls, so a caller erases it before a fresh cell.
 */
#include "controls/glyph_rasterizer.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstring>

GlyphRasterizer::GlyphRasterizer()
    // A one-bit image would need its own colour table; a threshold over RGB32 is simpler.
    : m_image(GlyphBitmap::Size, GlyphBitmap::Size, QImage::Format_RGB32)
{
    erase();
}

void GlyphRasterizer::erase()
{
    m_image.fill(Qt::white);
}

void GlyphRasterizer::draw(const QString &text, const QFont &font, QPoint offset)
{
    QPainter painter(&m_image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText takes the baseline: offset y 1 with an ascent of 14 draws at y 15.
    painter.drawText(offset.x(), offset.y() + QFontMetrics(font).ascent(), text);
}

void GlyphRasterizer::putBack(const QImage &drawn)
{
    // The byte count comes from m_image alone, so the other picture must have the same size and
    // format.
    std::memcpy(m_image.bits(), drawn.constBits(), static_cast<size_t>(m_image.sizeInBytes()));
}

GlyphBitmap GlyphRasterizer::glyph() const
{
    GlyphBitmap glyph;
    for (int q = 0; q < GlyphBitmap::Size; ++q) {
        const auto *row = reinterpret_cast<const QRgb *>(m_image.constScanLine(q));
        for (int p = 0; p < GlyphBitmap::Size; ++p) {
            if (qGray(row[p]) < 128)
                glyph.setDot(p, q);
        }
    }
    return glyph;
}
