#pragma once

#include <QObject>

class QWidget;

// Tells once when a window has been drawn for the first time, then goes.
class FirstPaintWatch : public QObject
{
    Q_OBJECT

public:
    // Watches window, whose child it becomes.
    explicit FirstPaintWatch(QWidget &window);

Q_SIGNALS:
    void painted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
