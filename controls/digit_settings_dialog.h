#pragma once

#include <QtGlobal>

class QWidget;

// The library's digit-settings dialog (chooseDigitSettings), behind a seam so tests can answer it.
class DigitSettingsDialog
{
public:
    virtual ~DigitSettingsDialog() = default;

    // Lets the user choose how a cell of `keta` positions shows zero, shift and zero fill.
    // 1 when confirmed, the three chosen values written back; 0 when cancelled or closed, the
    // three left as they came.
    virtual qint32 chooseDigitSettings(QWidget *owner, qint16 keta, qint16 &zeroMode, qint16 &shift,
                               qint16 &fillZero) = 0;

protected:
    DigitSettingsDialog() = default;
    DigitSettingsDialog(const DigitSettingsDialog &) = default;
    DigitSettingsDialog &operator=(const DigitSettingsDialog &) = default;
};
