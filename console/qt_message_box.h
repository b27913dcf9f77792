#pragma once

#include "console/message_box.h"

// The message box as the program shows it: a QMessageBox, modal over its owner, which is the
// active window again once the box is answered.
class QtMessageBox final : public MessageBox
{
public:
    QMessageBox::StandardButton ask(QWidget *owner, const QString &prompt,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::Icon icon, const QString &title) override;
};
