#pragma once

#include <QDialog>

#include <array>

class SegmentDigit;
class QComboBox;
class QSpinBox;

// The digit-settings dialog the library shows: how zero, blank and -1 appear, the shift, the
// zero fill, and cells that preview the choice as it changes.
class DigitSettingsWindow : public QDialog
{
    Q_OBJECT

public:
    DigitSettingsWindow(QWidget *owner, qint16 keta, qint16 zeroMode, qint16 shift,
                        qint16 fillZero);

    // The choice on the window; a zero mode outside the list stays as it came until one is
    // picked.
    qint16 zeroMode() const;
    qint16 shift() const;
    qint16 fillZero() const;

private:
    void showPreview();

    qint16 m_incomingZeroMode;
    QComboBox *m_zeroMode;
    QSpinBox *m_shift;
    QSpinBox *m_fillZero;
    std::array<SegmentDigit *, 3> m_previews{};
};
