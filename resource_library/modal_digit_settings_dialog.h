#pragma once

#include "controls/digit_settings_dialog.h"

// chooseDigitSettings as the program has it: DigitSettingsWindow, modal over its owner.
class ModalDigitSettingsDialog final : public DigitSettingsDialog
{
public:
    qint32 chooseDigitSettings(QWidget *owner, qint16 keta, qint16 &zeroMode, qint16 &shift,
                       qint16 &fillZero) override;
};
