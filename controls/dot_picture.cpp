/*
 * Paints a bitmap that belongs to someone else, so the owner changes its pixels first and then
 * calls imageChanged to resize and repaint.
 */
#include "controls/dot_picture.h"

#include <QPainter>

DotPicture::DotPicture(const QImage &image, QWidget *parent)
    : QWidget(parent)
    , m_image(image)
{
    // paintEvent covers the whole rect, so Qt need not erase the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(m_image.size());
}

void DotPicture::imageChanged()
{
    if (size() != m_image.size())
        resize(m_image.size());
    update();
}

void DotPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Without smooth transformation the scale to device pixels repeats pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), m_image);
}
