/*
 * Runs the settings window once and turns its outcome into 1 for accepted and 0 for cancelled.
 */
#include "resource_library/modal_digit_settings_dialog.h"

#include "resource_library/digit_settings_window.h"

qint32 ModalDigitSettingsDialog::chooseDigitSettings(QWidget *owner, qint16 keta, qint16 &zeroMode,
                                             qint16 &shift, qint16 &fillZero)
{
    DigitSettingsWindow window(owner, keta, zeroMode, shift, fillZero);
    if (window.exec() != QDialog::Accepted)
        return 0;
    // Copied back only after acceptance; the cancelled path returns before these assignments.
    zeroMode = window.zeroMode();
    shift = window.shift();
    fillZero = window.fillZero();
    return 1;
}
