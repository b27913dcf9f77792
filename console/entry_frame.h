#pragma once

#include <QGroupBox>

// One of the two route entry frames. A double-click on an empty part of it, not on one of its
// controls, is the user's wish to switch to the other frame.
class EntryFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit EntryFrame(const QString &title, QWidget *parent = nullptr);

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
