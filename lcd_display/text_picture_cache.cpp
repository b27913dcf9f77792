#include "lcd_display/text_picture_cache.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

const QImage &TextPictureCache::picture(const QString &text, const QFont &font, const QColor &colour,
                                        qreal devicePixelRatio)
{
    const QString key = font.key() + u'\x1f' + QString::number(colour.rgba(), 16) + u'\x1f'
        + QString::number(devicePixelRatio) + u'\x1f' + text;
    if (const auto found = m_entries.constFind(key); found != m_entries.constEnd()) {
        m_order.splice(m_order.begin(), m_order, *found);
        return m_order.front().picture;
    }
    const QFontMetricsF metrics(font);
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(metrics.horizontalAdvance(text) * devicePixelRatio)) + 2),
                       std::max(1, static_cast<int>(std::ceil(metrics.height() * devicePixelRatio))));
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QPointF(0, metrics.ascent()), text);
    }
    m_order.push_front({key, std::move(picture)});
    m_entries.insert(key, m_order.begin());
    if (m_order.size() > Capacity) {
        m_entries.remove(m_order.back().key);
        m_order.pop_back();
    }
    return m_order.front().picture;
}
