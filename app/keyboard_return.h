#pragma once

#include <QObject>

class QWidget;

// Gives the console the keyboard back whenever a window, dialog or menu of the program closes
// and no other dialog or menu stays open: the window manager would hand it to whichever window
// lay below (the LCD window, the panel) or to none, and the driver's keys would do nothing.
// Every such closing goes through here. Lives as long as the console.
class KeyboardReturn : public QObject
{
public:
    explicit KeyboardReturn(QWidget &console);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void giveBackIfNothingIsOpen();

    QWidget &m_console;
    bool m_lookQueued = false;
};
