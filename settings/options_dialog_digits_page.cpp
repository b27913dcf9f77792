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

struct CellColor
{
    const char16_t *caption;
    quint32 initial;
};

constexpr std::array<CellColor, 3> CellColors{{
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
        const CellColor &color = CellColors.at(at(i));
        auto *button = named(new ColorButton(colorsFrame), indexed(u"Command8", i));
        button->setBackColor(color.initial);
        connect(button, &QPushButton::clicked, this, [this, button] { pickColor(button); });
        m_Command8[at(i)] = button;
        QLabel *caption = label(QString::fromUtf16(color.caption), colorsFrame);
        caption->setBuddy(button);
        colors->addWidget(caption, i, 0, Qt::AlignRight);
        colors->addWidget(button, i, 1);
    }
    colors->setColumnMinimumWidth(2, 40);
    colors->setColumnStretch(4, 1);
    colors->addWidget(label(QStringLiteral("プレビュー"), colorsFrame), 0, 3, Qt::AlignHCenter);
    m_M_Degit1 = named(new SegmentDigit(colorsFrame), QStringLiteral("M_Degit1"));
    m_M_Degit1->setDigitCount(3);
    m_M_Degit1->setValue(123);
    colors->addWidget(m_M_Degit1, 1, 3, 2, 1, Qt::AlignHCenter | Qt::AlignTop);
    for (ColorButton *button : m_Command8)
        connect(button, &ColorButton::backColorChanged, this, &OptionsDialog::recolorPreview);
    recolorPreview();
    layout->addWidget(colorsFrame);

    auto *infoFrame = named(new QGroupBox(QStringLiteral("情報用数字の設定"), page),
                            QStringLiteral("Frame5(1)"));
    auto *info = new QVBoxLayout(infoFrame);
    info->setContentsMargins(8, 4, 8, 6);
    info->setSpacing(4);
    for (int i = 0; i < 5; ++i) {
        auto *cells = named(new QComboBox(infoFrame), indexed(u"Combo4", i));
        cells->setMinimumWidth(i == 4 ? 58 : 50);
        cells->setEnabled(false);
        m_Combo4[at(i)] = cells;
    }
    const std::array<QString, 5> checkCaptions{
        QStringLiteral("停留所の順番（区間・個数）を、"), QStringLiteral("整理券番号を、"),
        QStringLiteral("系統番号を、"), QStringLiteral("データの"), QStringLiteral("0から数える"),
    };
    for (int i = 0; i < 5; ++i)
        m_Check3[at(i)] = named(new QCheckBox(checkCaptions.at(at(i)), infoFrame),
                                indexed(u"Check3", i));
    m_Check3[4]->setEnabled(false);

    const QString cellWords = QStringLiteral("コマ目に表示する。");
    for (int i = 0; i < 3; ++i) {
        QHBoxLayout *line = row(2);
        line->addWidget(m_Check3[at(i)]);
        line->addWidget(m_Combo4[at(i)]);
        line->addWidget(label(cellWords, infoFrame));
        if (i == 0) {
            line->addSpacing(16);
            line->addWidget(m_Check3[4]);
        }
        line->addStretch();
        info->addLayout(line);
    }
    QHBoxLayout *column = row(2);
    column->addWidget(m_Check3[3]);
    column->addWidget(m_Combo4[4]);
    column->addWidget(label(QStringLiteral("列目の値を、"), infoFrame));
    column->addWidget(m_Combo4[3]);
    column->addWidget(label(cellWords, infoFrame));
    column->addStretch();
    info->addLayout(column);
    info->addSpacing(2);
    info->addWidget(note(QStringLiteral("デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してください。また、これら情報用数字は運賃の表示よりも優先されます。"),
                         infoFrame, QStringLiteral("Label7")));
    layout->addWidget(infoFrame);
    layout->addStretch();

    connect(m_Check3[0], &QCheckBox::toggled, m_Combo4[0], &QWidget::setEnabled);
    connect(m_Check3[0], &QCheckBox::toggled, m_Check3[4], &QWidget::setEnabled);
    connect(m_Check3[1], &QCheckBox::toggled, m_Combo4[1], &QWidget::setEnabled);
    connect(m_Check3[2], &QCheckBox::toggled, m_Combo4[2], &QWidget::setEnabled);
    connect(m_Check3[3], &QCheckBox::toggled, m_Combo4[3], &QWidget::setEnabled);
    connect(m_Check3[3], &QCheckBox::toggled, m_Combo4[4], &QWidget::setEnabled);
}

void OptionsDialog::recolorPreview()
{
    m_M_Degit1->setBackColor(m_Command8[0]->backColor());
    m_M_Degit1->setUnlitColor(m_Command8[1]->backColor());
    m_M_Degit1->setLitColor(m_Command8[2]->backColor());
}
