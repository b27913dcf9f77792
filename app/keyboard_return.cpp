#include "app/keyboard_return.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace {

// A dialog or a menu still open keeps the keyboard; tool tips come and go on their own.
bool holdsTheKeyboard(const QWidget &window)
{
    return window.isVisible() && (qobject_cast<const QDialog *>(&window) || window.windowType() == Qt::Popup);
}

} // namespace

KeyboardReturn::KeyboardReturn(QWidget &console)
    : QObject(&console)
    , m_console(console)
{
    qApp->installEventFilter(this);
}

bool KeyboardReturn::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched != &m_console && !m_lookQueued) {
        const auto *widget = qobject_cast<const QWidget *>(watched);
        if (widget && widget->isWindow() && widget->windowType() != Qt::ToolTip) {
            // Once the closing is over: a picker that chose a feed opens the import window
            // right after it.
            m_lookQueued = true;
            QMetaObject::invokeMethod(this, &KeyboardReturn::giveBackIfNothingIsOpen, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardReturn::giveBackIfNothingIsOpen()
{
    m_lookQueued = false;
    if (!m_console.isVisible() || m_console.isMinimized())
        return;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window != &m_console && holdsTheKeyboard(*window))
            return;
    }
    m_console.raise();
    m_console.activateWindow();
}
