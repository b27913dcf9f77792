#pragma once

#include "resource_library/message_dialog.h"

// showMessage as the program has it: MessageWindow, modal over its owner.
class ModalMessageDialog final : public MessageDialog
{
public:
    qint32 showMessage(QWidget *owner, qint16 mode, const QString &text) override;
};
