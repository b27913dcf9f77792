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
    const QImage &image() const { return m_image; }
    // For drawing into; call update() afterwards.
    QImage &image() { return m_image; }
    void clear();

Q_SIGNALS:
    void pressed(Qt::MouseButton button, const QPoint &globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_image;
};
