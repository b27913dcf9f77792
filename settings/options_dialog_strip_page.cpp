/*
 * Builds the strip page of the options dialog from top to bottom: two captioned colour buttons in
 * a grid, the font list and the bold check box. The input widgets are kept in members of
 * OptionsDialog.
 */
#include "settings/options_dialog.h"

#include "settings/color_button.h"
#include "settings/option_list_texts.h"
#include "settings/option_page_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace OptionPageParts;

void OptionsDialog::buildStripPage(QGroupBox *page)
{
    QVBoxLayout *layout = pageLayout(page, 6);

    auto *colors = new QGridLayout;
    colors->setHorizontalSpacing(6);
    colors->setVerticalSpacing(4);
    constexpr std::array<CaptionedColor, 2> StripColors{{
        {u"背景色：", 0x00808080},
        {u"文字色：", 0x0000FFFF},
    }};
    // One index sets the button's name, its slot in m_stripColorButtons and its grid row, so the
    // table's order matters. Colours are 0x00BBGGRR: for i = 1, 0x0000FFFF has red and green full
    // and blue 0, which is yellow.
    for (int i = 0; i < 2; ++i) {
        const CaptionedColor &color = StripColors.at(at(i));
        ColorButton *button = colorButton(indexedName(u"Command9", i), color.initial, page);
        m_stripColorButtons[at(i)] = button;
        addCaptionedRow(colors, i, label(QString::fromUtf16(color.caption), page), button);
    }
    colors->setColumnStretch(2, 1);
    layout->addLayout(colors);
    layout->addSpacing(8);

    QLabel *fontCaption = label(QStringLiteral("フォントオプション："), page);
    m_stripFontList = named(new QComboBox(page), QStringLiteral("Combo3"));
    m_stripFontList->addItems(fontModeEntries());
    // Adding entries to an empty combo box selects the first one, so the choice is taken back to
    // none after addItems().
    m_stripFontList->setCurrentIndex(-1);
    fontCaption->setBuddy(m_stripFontList);
    layout->addWidget(fontCaption);
    QHBoxLayout *font = row();
    font->addWidget(m_stripFontList);
    font->addStretch();
    layout->addLayout(font);

    m_stripBoldCheck = named(new QCheckBox(QStringLiteral("太字（表示の不具合はサポート対象外）"), page),
                     QStringLiteral("Check4"));
    layout->addWidget(m_stripBoldCheck);
    layout->addStretch();
}
