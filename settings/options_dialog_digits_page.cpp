/*
 * Builds the options page for the colours of the digit parts and the placing of information
 * digits. The three colour buttons feed a sample digit, which reads them all again on a change.
 * Below, check boxes enable their number lists through connections made at the end of the build.
 * The dialog's queries and settings code read these controls by index, so an index is part of a
 * control's meaning.
 */
#include "settings/options_dialog.h"

#include "controls/segment_digit.h"
#include "settings/color_button.h"
#include "settings/option_page_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace OptionPageParts;

namespace {

// The position here is the button's index: 0 background, 1 unlit digits, 2 lit digits.
// showPreviewCellColors() and the settings code rely on it, so a new order must be carried through
// there.
constexpr std::array<CaptionedColor, 3> CellColorCaptions{{
    {u"背景色：", 0x00808080},
    {u"未発光時の文字色：", 0x00969696},
    {u"発光時の文字色：", 0x0072D2F8},
}};

} // namespace

void OptionsDialog::buildDigitsPage(QGroupBox *page)
{
    QVBoxLayout *layout = pageLayout(page, 6);

    auto *colorsFrame = named(
        new QGroupBox(QStringLiteral("デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）"), page),
        QStringLiteral("Frame5(0)"));
    auto *colors = new QGridLayout(colorsFrame);
    colors->setContentsMargins(8, 4, 8, 6);
    colors->setHorizontalSpacing(6);
    colors->setVerticalSpacing(4);
    for (int i = 0; i < 3; ++i) {
        const CaptionedColor &color = CellColorCaptions.at(at(i));
        ColorButton *button = colorButton(indexedName(u"Command8", i), color.initial, colorsFrame);
        m_cellColorButtons[at(i)] = button;
        addCaptionedRow(colors, i, label(QString::fromUtf16(color.caption), colorsFrame), button);
    }
    colors->setColumnMinimumWidth(2, 40);
    colors->setColumnStretch(4, 1);
    colors->addWidget(label(QStringLiteral("プレビュー"), colorsFrame), 0, 3, Qt::AlignHCenter);
    m_previewCell = named(new SegmentDigit(colorsFrame), QStringLiteral("M_Degit1"));
    m_previewCell->setDigitCount(3);
    m_previewCell->setValue(123);
    // The sample starts below its caption and spans rows 1 and 2 of column 3.
    colors->addWidget(m_previewCell, 1, 3, 2, 1, Qt::AlignHCenter | Qt::AlignTop);
    for (ColorButton *button : m_cellColorButtons)
        connect(button, &ColorButton::backColorChanged, this, &OptionsDialog::showPreviewCellColors);
    // The buttons got their first colours before the connections above existed, so the sample is
    // coloured once by hand.
    showPreviewCellColors();
    layout->addWidget(colorsFrame);

    auto *infoFrame = named(new QGroupBox(QStringLiteral("情報用数字の設定"), page),
                            QStringLiteral("Frame5(1)"));
    auto *info = new QVBoxLayout(infoFrame);
    info->setContentsMargins(8, 4, 8, 6);
    info->setSpacing(4);
    // Lists 0 to 2 go with the check boxes of the same index, while lists 3 and 4 both go with
    // check box 3. They start disabled because the check boxes start cleared.
    for (int i = 0; i < 5; ++i) {
        auto *cells = named(new QComboBox(infoFrame), indexedName(u"Combo4", i));
        cells->setMinimumWidth(i == 4 ? 58 : 50);
        cells->setEnabled(false);
        m_infoDigitLists[at(i)] = cells;
    }
    const std::array<QString, 5> checkCaptions{
        QStringLiteral("停留所の順番（区間・個数）を、"), QStringLiteral("整理券番号を、"),
        QStringLiteral("系統番号を、"), QStringLiteral("データの"), QStringLiteral("0から数える"),
    };
    for (int i = 0; i < 5; ++i)
        m_infoDigitChecks[at(i)] = named(new QCheckBox(checkCaptions.at(at(i)), infoFrame),
                                indexedName(u"Check3", i));
    // This box refines check box 0, so it stays disabled until that one is ticked.
    m_infoDigitChecks[4]->setEnabled(false);

    const QString cellWords = QStringLiteral("コマ目に表示する。");
    for (int i = 0; i < 3; ++i) {
        QHBoxLayout *line = row(2);
        line->addWidget(m_infoDigitChecks[at(i)]);
        line->addWidget(m_infoDigitLists[at(i)]);
        line->addWidget(label(cellWords, infoFrame));
        if (i == 0) {
            line->addSpacing(16);
            line->addWidget(m_infoDigitChecks[4]);
        }
        line->addStretch();
        info->addLayout(line);
    }
    // On screen the column list, index 4, comes before the cell list, index 3; informationDigits()
    // reads them by index, not by place.
    QHBoxLayout *column = row(2);
    column->addWidget(m_infoDigitChecks[3]);
    column->addWidget(m_infoDigitLists[4]);
    column->addWidget(label(QStringLiteral("列目の値を、"), infoFrame));
    column->addWidget(m_infoDigitLists[3]);
    column->addWidget(label(cellWords, infoFrame));
    column->addStretch();
    info->addLayout(column);
    info->addSpacing(2);
    info->addWidget(note(QStringLiteral("デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してください。また、これら情報用数字は運賃の表示よりも優先されます。"),
                         infoFrame, QStringLiteral("Label7")));
    layout->addWidget(infoFrame);
    layout->addStretch();

    // toggled is sent on a change, so these links rely on the disabled start states set above.
    // Disabling keeps the value: check box 4 can stay ticked while check box 0 is off.
    connect(m_infoDigitChecks[0], &QCheckBox::toggled, m_infoDigitLists[0], &QWidget::setEnabled);
    connect(m_infoDigitChecks[0], &QCheckBox::toggled, m_infoDigitChecks[4], &QWidget::setEnabled);
    connect(m_infoDigitChecks[1], &QCheckBox::toggled, m_infoDigitLists[1], &QWidget::setEnabled);
    connect(m_infoDigitChecks[2], &QCheckBox::toggled, m_infoDigitLists[2], &QWidget::setEnabled);
    connect(m_infoDigitChecks[3], &QCheckBox::toggled, m_infoDigitLists[3], &QWidget::setEnabled);
    connect(m_infoDigitChecks[3], &QCheckBox::toggled, m_infoDigitLists[4], &QWidget::setEnabled);
}

void OptionsDialog::showPreviewCellColors() const
{
    m_previewCell->setColors(m_cellColorButtons[0]->backColor(), m_cellColorButtons[1]->backColor(),
                    m_cellColorButtons[2]->backColor());
}
