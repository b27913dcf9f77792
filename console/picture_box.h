#pragma once

#include <QImage>
#include <QWidget>

// A white picture box that keeps its drawing as a bitmap of its own size.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // The drawing as shown, white where nothing is drawn.
    const QImage &Image() const { return m_image; }
    // For drawing into; call update() afterwards.
    QImage &image() { return m_image; }
    void Cls();

Q_SIGNALS:
    void MouseDown(Qt::MouseButton button, const QPoint &globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_image;
};
