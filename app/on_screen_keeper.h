#pragma once

#include <QObject>

class QWidget;

// Keeps a window whole on its screen when it grows: the console widens for its ticket preview
// and, in the screen's bottom-right corner where a first run puts it, would reach beyond the
// edge; the LCD window grows twice as tall when it turns from two screens to one. Lives as long
// as the window.
class OnScreenKeeper : public QObject
{
public:
    explicit OnScreenKeeper(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
};
