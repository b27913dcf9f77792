/*
 * Painting copies a bitmap kept at the widget's size, and a press is only passed on as a signal.
 */
#include "console/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
}

void PictureBox::clear()
{
    m_image.fill(Qt::white);
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    // The old drawing is copied onto a white bitmap of the new size: growing adds white, shrinking
    // loses what is cut off.
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(Qt::white);
    QPainter painter(&resized);
    painter.drawImage(0, 0, m_image);
    painter.end();
    m_image = std::move(resized);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT pressed(event->button(), event->globalPosition().toPoint());
    event->accept();
}
