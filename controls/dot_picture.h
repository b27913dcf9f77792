#pragma once

#include <QImage>
#include <QWidget>

// A picture box that shows a retained bitmap at one logical pixel per bitmap pixel. On a
// HiDPI screen each pixel becomes a block of device pixels, never a blurred one.
class DotPicture : public QWidget
{
    Q_OBJECT

public:
    // The image must outlive the widget; its size is the widget's.
    DotPicture(const QImage &image, QWidget *parent);

    // Follows a change of the image's size and repaints at the next turn of the event loop.
    void imageChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &m_image;
};
