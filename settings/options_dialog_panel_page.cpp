/*
 * Builds the options page for the backlit ticket numbers and the pictures of the main panel. A
 * check box enables the frame with the number colours and style. A pair of radio buttons decides
 * between automatic pictures and a choice per backlight state, and showPanelPictureFrames() shows
 * or hides the picture frames to match. Colours, frames, picture options and path edits share one
 * index, 0 for OFF, 1 for ON1 and 2 for ON2, which the queries take as the backlight state.
 */
#include "settings/options_dialog.h"

#include "settings/color_button.h"
#include "settings/option_page_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace OptionPageParts;

namespace {

// Describes the picture frame of one backlight state. The two numbers serve to build object names;
// the code reaches the options through the member arrays.
struct PictureFrame
{
    const char16_t *caption;
    int builtIn;  // the number in the object name of its "内蔵" option
    int user;     // and of its "ユーザーパネル" option
};

// The option numbers follow no formula: OFF has built-in 7 and user 6, but ON2 has 4 and 5.
// Numbers 0 and 1 belong to the pair that picks the mode.
constexpr std::array<PictureFrame, 3> PictureFrames{{
    {u"バックライトOFF時の画像：", 7, 6},
    {u"ON1の画像：", 3, 2},
    {u"ON2の画像：", 4, 5},
}};

constexpr std::array<CaptionedColor, 3> LabelColors{{
    {u"OFF：", 0x00008000},
    {u"ON1：", 0x0000C000},
    {u"ON2：", 0x00C0FFC0},
}};

const QColor NoteBand{0xFF, 0xFF, 0x00};

} // namespace

void OptionsDialog::buildPanelPage(QGroupBox *page)
{
    QVBoxLayout *layout = pageLayout(page, 3);
    m_ticketNumbersCheck = named(new QCheckBox(QStringLiteral("整理券番号自動表示機能を使用"), page),
                     QStringLiteral("Check1"));
    layout->addWidget(m_ticketNumbersCheck);

    // The colour, style and zero-fill controls are children of this frame, so disabling the frame
    // disables them with it.
    m_ticketNumbersFrame = named(new QGroupBox(page), QStringLiteral("Frame3"));
    auto *labels = new QVBoxLayout(m_ticketNumbersFrame);
    labels->setContentsMargins(6, 4, 6, 4);
    labels->setSpacing(3);
    labels->addWidget(note(QStringLiteral("※ユーザーパネルに直接番号をデザインしている場合には上記チェックをOFFにしてください。"),
                           m_ticketNumbersFrame, QStringLiteral("Label15")));
    // The colours and the numbering style side by side, each under its caption.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(2);
    grid->addWidget(label(QStringLiteral("整理券番号のバックライトカラー(文字色)"), m_ticketNumbersFrame,
                          QStringLiteral("Label4(1)")),
                    0, 0);
    QHBoxLayout *colors = row();
    for (int i = 0; i < 3; ++i) {
        const CaptionedColor &color = LabelColors.at(at(i));
        ColorButton *button = colorButton(indexedName(u"Command5", i), color.initial, m_ticketNumbersFrame);
        m_ticketNumberColorButtons[at(i)] = button;
        QLabel *caption = label(QString::fromUtf16(color.caption), m_ticketNumbersFrame);
        caption->setBuddy(button);
        if (i > 0)
            colors->addSpacing(8);
        colors->addWidget(caption);
        colors->addWidget(button);
    }
    colors->addStretch();
    grid->addLayout(colors, 1, 0);
    QLabel *styleCaption = label(QStringLiteral("整理券番号表示設定"), m_ticketNumbersFrame);
    m_numberingStyleList = named(new QComboBox(m_ticketNumbersFrame), QStringLiteral("Combo2"));
    styleCaption->setBuddy(m_numberingStyleList);
    grid->addWidget(styleCaption, 0, 1);
    grid->addWidget(m_numberingStyleList, 1, 1);
    grid->setColumnStretch(0, 1);
    labels->addLayout(grid);
    m_zeroFillCheck = named(new QCheckBox(QStringLiteral("数字が1桁の番号は頭に0を付け足す"), m_ticketNumbersFrame),
                     QStringLiteral("Check2"));
    labels->addWidget(m_zeroFillCheck);
    layout->addWidget(m_ticketNumbersFrame);

    auto *frame4 = named(new QGroupBox(QStringLiteral("本体パネル"), page), QStringLiteral("Frame4"));
    auto *pictures = new QVBoxLayout(frame4);
    pictures->setContentsMargins(4, 4, 4, 4);
    pictures->setSpacing(3);
    QHBoxLayout *mode = row(16);
    m_pictureAssignmentOptions[0] =
        named(new QRadioButton(QStringLiteral("内蔵しているパネルを自動で割り当てる"), frame4),
              QStringLiteral("Option3(0)"));
    m_pictureAssignmentOptions[1] = named(new QRadioButton(QStringLiteral("個別に設定する"), frame4),
                                          QStringLiteral("Option3(1)"));
    // The mode pair and each picture pair are grouped separately, so a choice in one leaves the
    // others alone.
    optionGroup(this, {m_pictureAssignmentOptions[0], m_pictureAssignmentOptions[1]});
    mode->addWidget(m_pictureAssignmentOptions[0]);
    mode->addWidget(m_pictureAssignmentOptions[1]);
    mode->addStretch();
    pictures->addLayout(mode);

    QHBoxLayout *states = row(3);
    for (int i = 0; i < 3; ++i) {
        const PictureFrame &picture = PictureFrames.at(at(i));
        auto *frame = named(new QGroupBox(QString::fromUtf16(picture.caption), frame4),
                            indexedName(u"Frame6", i));
        // showPanelPictureFrames() hides these frames in automatic mode; keeping their place stops
        // the rest of the page from moving.
        keepPlaceWhenHidden(frame);
        m_panelPictureFrames[at(i)] = frame;

        auto *builtIn = named(new QRadioButton(QStringLiteral("内蔵"), frame),
                              indexedName(u"Option3", picture.builtIn));
        auto *user = named(new QRadioButton(QStringLiteral("ユーザーパネル"), frame),
                           indexedName(u"Option3", picture.user));
        optionGroup(this, {builtIn, user});
        // With the built-in option as the start, panelPictureSource() returns an empty source
        // until the user option is chosen, even in individual mode.
        builtIn->setChecked(true);
        m_builtInPictureOptions[at(i)] = builtIn;
        m_userPictureOptions[at(i)] = user;

        auto *path = named(new QLineEdit(frame), indexedName(u"txtSelectPanel", i));
        m_panelPictureEdits[at(i)] = path;
        QPushButton *browse =
            fileButton(indexedName(u"Command6", i), path,
                       pickerFilter({u"ビットマップ(*.bmp)", u"*.bmp", u"GIF画像(*.gif)", u"*.gif",
                                     u"JPEG画像(*.jpg)", u"*.jpg"}),
                       QStringLiteral("パネル画像の選択"));

        auto *inner = new QVBoxLayout(frame);
        inner->setContentsMargins(4, 2, 4, 4);
        inner->setSpacing(1);
        inner->addWidget(builtIn);
        inner->addWidget(user);
        inner->addLayout(pathRow(path, {browse}));
        states->addWidget(frame, 1);
    }
    pictures->addLayout(states);

    auto *band = named(new QWidget(frame4), QStringLiteral("Label12"));
    QPalette yellow = band->palette();
    yellow.setColor(QPalette::Window, NoteBand);
    band->setPalette(yellow);
    // A child widget does not paint its own background by default, so without this the yellow of
    // the palette would not show.
    band->setAutoFillBackground(true);
    auto *bandLayout = new QVBoxLayout(band);
    bandLayout->setContentsMargins(4, 2, 4, 2);
    bandLayout->addWidget(note(QStringLiteral("※ユーザーパネルには、現在の機種に対応の画像をご使用ください。大きいパネルの場合、はみ出た部分（右・下）が切り取られます。逆に小さいパネルの場合は左上から表示され、余白部分はグレーになりますのでご注意ください。"),
                               band, QStringLiteral("Label5(1)")));
    pictures->addWidget(band);
    layout->addWidget(frame4);
    layout->addStretch();

    connect(m_ticketNumbersCheck, &QCheckBox::toggled, m_ticketNumbersFrame, &QWidget::setEnabled);
    // The check box starts cleared and sends no signal for that, so the frame is disabled by hand
    // to match.
    m_ticketNumbersFrame->setEnabled(false);
    // A switch fires both buttons, one going off and one going on. The slot works out the display
    // anew each time, so the second run changes nothing that matters.
    for (QRadioButton *option : m_pictureAssignmentOptions)
        connect(option, &QRadioButton::toggled, this, &OptionsDialog::showPanelPictureFrames);
    // Checked after the frames exist and the connections are made, so this also runs
    // showPanelPictureFrames() and the frames start hidden.
    m_pictureAssignmentOptions[0]->setChecked(true);
}

void OptionsDialog::showPanelPictureFrames()
{
    // Tests that automatic is off, not that individual is on, so the frames also show when neither
    // is checked, as choose() leaves them for an empty setting. panelPictureSource() tests the
    // other option and gives no user picture then.
    const bool perState = !m_pictureAssignmentOptions[0]->isChecked();
    for (QGroupBox *frame : m_panelPictureFrames) {
        frame->setEnabled(perState);
        frame->setVisible(perState);
    }
}
