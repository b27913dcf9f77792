#pragma once

#include "resource_library/message_dialog.h"

// Call_dlg110 as the program has it: MessageWindow, modal over its owner.
class ModalMessageDialog final : public MessageDialog
{
public:
    qint32 Call_dlg110(QWidget *owner, qint16 nMode, const QString &strText) override;
};
