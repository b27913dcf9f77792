/*
 * Builds a modal dialog whose three controls hold the choice themselves. The getters read those
 * controls, and showPreview pushes the getters' values into the sample cells after each change. OK
 * and Cancel only set the dialog's result; the getters answer the same after either, so a caller
 * has to look at the result before using them.
 */
#include "resource_library/digit_settings_window.h"

#include "controls/segment_digit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The rules of ZeroMode 0..3, in that order.
const QString ZeroModeTexts[] = {
    QStringLiteral("0：空欄と 0 は表示しない"),
    QStringLiteral("1：空欄と 0 は「0」と表示する"),
    QStringLiteral("2：−1 は「0」と表示し、0 は表示しない"),
    QStringLiteral("3：空欄・0・−1 はどれも「0」と表示する"),
};

// One preview column: the number its cell shows and the label above it. The table needs an entry
// for each element of m_previews, which is indexed in step with it.
struct PreviewSample
{
    int value;
    const char16_t *caption;
};

// 0 and -1 tell the four rules apart; 120 shows the shift and the zero fill.
constexpr PreviewSample PreviewSamples[] = {
    {120, u"120 のとき"},
    {0, u"0 のとき"},
    {-1, u"−1 のとき"},
};

// The style of the panel's fare cells, the cells this dialog is opened from.
constexpr qint16 PreviewStyle = 1;

} // namespace

DigitSettingsWindow::DigitSettingsWindow(QWidget *owner, qint16 keta, qint16 zeroMode,
                                         qint16 shift, qint16 fillZero)
    : QDialog(owner)
    , m_incomingZeroMode(zeroMode)
    , m_zeroMode(new QComboBox(this))
    , m_shift(new QSpinBox(this))
    , m_fillZero(new QSpinBox(this))
{
    setObjectName(QStringLiteral("dlg100"));
    setWindowTitle(QStringLiteral("桁表示の設定"));
    setModal(true);

    m_zeroMode->setObjectName(QStringLiteral("cboZeroMode"));
    for (const QString &text : ZeroModeTexts)
        m_zeroMode->addItem(text);
    // A mode outside the list selects nothing. With 7 the box stays blank at index -1, and
    // zeroMode() still returns 7.
    m_zeroMode->setCurrentIndex(zeroMode >= 0 && zeroMode < m_zeroMode->count() ? zeroMode : -1);

    m_shift->setObjectName(QStringLiteral("spnShift"));
    // The range is set before the value because the spin box clamps to it. With keta 4 the shift
    // runs from 0 to 3, so an incoming 5 becomes 3; unlike the zero mode, the original number is
    // not kept. The qMax gives 0 to 0 when keta is 0 or less.
    m_shift->setRange(0, qMax(0, keta - 1));
    m_shift->setSuffix(QStringLiteral(" 桁"));
    m_shift->setValue(shift);

    m_fillZero->setObjectName(QStringLiteral("spnFillZero"));
    // Goes up to keta itself, one more than the shift: all digits may be filled, but at least one
    // must stay after shifting.
    m_fillZero->setRange(0, qMax<int>(0, keta));
    m_fillZero->setSuffix(QStringLiteral(" 桁"));
    // Shown in place of the number at the minimum, 0; the value read back is still 0.
    m_fillZero->setSpecialValueText(QStringLiteral("しない"));
    m_fillZero->setValue(fillZero);

    auto *choices = new QFormLayout;
    choices->addRow(QStringLiteral("0 の表示："), m_zeroMode);
    choices->addRow(QStringLiteral("左へずらす："), m_shift);
    choices->addRow(QStringLiteral("0 で埋める桁数："), m_fillZero);

    auto *previewBox = new QGroupBox(QStringLiteral("プレビュー"), this);
    auto *previewLayout = new QGridLayout(previewBox);
    for (size_t i = 0; i < m_previews.size(); ++i) {
        const int column = static_cast<int>(i);
        SegmentDigit *cell = new SegmentDigit(previewBox);
        cell->setObjectName(u"M_Degit" + QString::number(column + 1));
        cell->setUserSettable(false);
        cell->setFaceStyle(PreviewStyle);
        cell->setDigitCount(keta);
        m_previews[i] = cell;
        previewLayout->addWidget(new QLabel(QString::fromUtf16(PreviewSamples[i].caption),
                                            previewBox),
                                 0, column, Qt::AlignCenter);
        previewLayout->addWidget(cell, 1, column, Qt::AlignCenter);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setText(QStringLiteral("OK"));
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(previewBox);
    layout->addWidget(buttons);

    // Connected only now, when the controls have their starting values and the cells exist:
    // showPreview uses every pointer in m_previews without a null check.
    connect(m_zeroMode, &QComboBox::currentIndexChanged, this, &DigitSettingsWindow::showPreview);
    connect(m_shift, &QSpinBox::valueChanged, this, &DigitSettingsWindow::showPreview);
    connect(m_fillZero, &QSpinBox::valueChanged, this, &DigitSettingsWindow::showPreview);
    // The starting values were set before the connections, so they triggered no preview; this call
    // draws the first one.
    showPreview();
}

qint16 DigitSettingsWindow::zeroMode() const
{
    // The index doubles as the mode number, which is why the texts must stay in mode order.
    const int index = m_zeroMode->currentIndex();
    return index < 0 ? m_incomingZeroMode : static_cast<qint16>(index);
}

qint16 DigitSettingsWindow::shift() const
{
    return static_cast<qint16>(m_shift->value());
}

qint16 DigitSettingsWindow::fillZero() const
{
    return static_cast<qint16>(m_fillZero->value());
}

// Takes the settings from the public getters, so the cells show exactly what a caller would read,
// including a kept mode from outside the list.
void DigitSettingsWindow::showPreview()
{
    for (size_t i = 0; i < m_previews.size(); ++i) {
        SegmentDigit *cell = m_previews[i];
        cell->setFillZero(fillZero());
        cell->setZeroMode(zeroMode());
        cell->setShift(shift());
        cell->setValue(PreviewSamples[i].value);
    }
}
