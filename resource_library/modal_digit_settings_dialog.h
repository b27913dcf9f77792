#pragma once

#include "resource_library/digit_settings_dialog.h"

// Call_dlg100 as the program has it: DigitSettingsWindow, modal over its owner.
class ModalDigitSettingsDialog final : public DigitSettingsDialog
{
public:
    qint32 Call_dlg100(QWidget *owner, qint16 keta, qint16 &zeroMode, qint16 &shift,
                       qint16 &fillZero) override;
};
