#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The platform's message box, behind a seam so tests can answer it.
class MessageBox
{
public:
    virtual ~MessageBox() = default;

    // Shows prompt under title with those buttons and that icon; the button chosen.
    virtual QMessageBox::StandardButton ask(QWidget *owner, const QString &prompt,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::Icon icon, const QString &title) = 0;

protected:
    MessageBox() = default;
    MessageBox(const MessageBox &) = default;
    MessageBox &operator=(const MessageBox &) = default;
};
