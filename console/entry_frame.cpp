#include "console/entry_frame.h"

#include <QMouseEvent>

EntryFrame::EntryFrame(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
}

void EntryFrame::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Labels pass their clicks on; they are not an empty part of the frame.
    if (childAt(event->position().toPoint())) {
        QGroupBox::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    Q_EMIT doubleClicked();
}
