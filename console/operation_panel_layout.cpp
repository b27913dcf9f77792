#include "console/operation_panel.h"

#include "console/descending_scroll_bar.h"
#include "console/digit_list_box.h"
#include "console/entry_frame.h"
#include "console/picture_box.h"
#include "platform/object_names.h"
#include "platform/windows_color.h"
#include "resource_library/system_faces.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr quint32 DigitKeyColour = 0x00E0E0E0;
constexpr quint32 Yellow = 0x0000FFFF;
constexpr quint32 DisplayColour = 0x000080FF;
constexpr quint32 TapeGreen = 0x0000C000;
constexpr QSize KeySize{30, 26};
const QColor TapeSurface{0x60, 0x60, 0x60};
const QColor DisabledText{0x80, 0x80, 0x80};
// Frames stay black; this only gives their outline a colour to be drawn in.
const QColor FrameOutline{0xC0, 0xC0, 0xC0};

template <typename Widget>
Widget *placed(Widget *widget, const QString &name, const QRect &geometry)
{
    named(widget, name);
    widget->setGeometry(geometry);
    return widget;
}

QFont face(QStringView windowsFace, qreal pointSize, bool bold = false)
{
    QFont font(systemFace(windowsFace.toString()));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void colourButton(QPushButton *button, quint32 backColour, quint32 textColour = 0)
{
    QPalette colours = button->palette();
    colours.setColor(QPalette::Button, fromWindowsColor(backColour));
    colours.setColor(QPalette::ButtonText, fromWindowsColor(textColour));
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, DisabledText);
    button->setPalette(colours);
}

QPushButton *button(const QString &caption, QWidget *parent)
{
    auto *made = new QPushButton(caption, parent);
    made->setAutoDefault(false);
    return made;
}

QGroupBox *blackFrame(QGroupBox *frame)
{
    QPalette colours = frame->palette();
    colours.setColor(QPalette::Window, FrameOutline);
    frame->setPalette(colours);
    return frame;
}

QLabel *whiteLabel(const QString &text, QWidget *parent, const QRect &geometry)
{
    auto *made = new QLabel(text, parent);
    made->setGeometry(geometry);
    return made;
}

} // namespace

void OperationPanel::buildEntryFrames()
{
    for (int i = 0; i < 2; ++i) {
        auto *frame = new EntryFrame(i == 0 ? QStringLiteral("系統設定") : QString(), this);
        m_entryFrames[static_cast<size_t>(i)] =
            placed(frame, indexedName(u"Frame1", i), QRect(2, 1, 124, 170));
        blackFrame(frame);
        // A double click on the frame in front brings the other to the front.
        const EntryMode other = i == 0 ? EntryMode::Keypad : EntryMode::DigitLists;
        connect(frame, &EntryFrame::doubleClicked, this, [this, other] { bringEntryToFront(other); });
    }
    buildDigitListFrame();
    buildKeypadFrame();
}

void OperationPanel::buildKeypadFrame()
{
    QWidget *frame = m_entryFrames[1];
    const std::array<QRect, 3> displays{QRect(14, 10, 50, 20), QRect(64, 10, 12, 20),
                                        QRect(76, 10, 34, 20)};
    for (int i = 0; i < 3; ++i) {
        auto *label = placed(new QLabel(i == 1 ? QStringLiteral("-") : QString(), frame),
                            indexedName(u"Label2", i), displays.at(static_cast<size_t>(i)));
        label->setFont(face(u"ＭＳ ゴシック", 14.25));
        label->setAlignment((i == 1 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
        label->setAutoFillBackground(true);
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, Qt::black);
        colours.setColor(QPalette::WindowText, fromWindowsColor(DisplayColour));
        label->setPalette(colours);
        m_entryDisplays[static_cast<size_t>(i)] = label;
    }

    // Rows "7 8 9", "4 5 6", "1 2 3", "0 系統 区間".
    constexpr std::array<int, 12> KeyAtPlace{7, 8, 9, 4, 5, 6, 1, 2, 3, 0, 10, 11};
    for (int place = 0; place < 12; ++place) {
        const int k = KeyAtPlace.at(static_cast<size_t>(place));
        const bool digit = k <= 9;
        const QString caption = digit ? QString::number(k)
                                      : (k == 10 ? QStringLiteral("系統") : QStringLiteral("区間"));
        const QPoint at(17 + KeySize.width() * (place % 3), 32 + KeySize.height() * (place / 3));
        auto *key = placed(button(caption, frame), indexedName(u"CommandButton1", k), QRect(at, KeySize));
        key->setFont(digit ? face(u"ＭＳ Ｐゴシック", 15.75, true) : face(u"ＭＳ Ｐゴシック", 8.25));
        colourButton(key, digit ? DigitKeyColour : Yellow);
        connect(key, &QPushButton::clicked, this, [this, k] { onKeypadKey(k); });
        m_keypadKeys[static_cast<size_t>(k)] = key;
    }

    auto *reset = placed(button(QStringLiteral("リセット"), frame), QStringLiteral("Command1(1)"),
                        QRect(17, 140, 90, 24));
    connect(reset, &QPushButton::clicked, this, [this] { setRouteFromEntry(EntryMode::Keypad); });
    m_resetButtons[1] = reset;
}

void OperationPanel::buildDigitListFrame()
{
    QWidget *frame = m_entryFrames[0];
    whiteLabel(QStringLiteral("系　統"), frame, QRect(7, 24, 80, 16));
    whiteLabel(QStringLiteral("区間"), frame, QRect(7, 76, 80, 16));
    auto place = [frame, this](const QString &name, int i, int top, SoundSlot sound) {
        auto *list = new DigitListBox(frame);
        list->setObjectName(indexedName(name, i));
        list->move(4 + DigitListBox::ListWidth * i, top);
        connect(list, &DigitListBox::chosen, this, [this, sound] { playOnKeyChannel(sound); });
        return list;
    };
    for (int i = 0; i < 5; ++i)
        m_routeDigitLists[static_cast<size_t>(i)] = place(QStringLiteral("List2"), i, 41, SoundSlot::Key);
    for (int i = 0; i < 3; ++i)
        m_sectionDigitLists[static_cast<size_t>(i)] = place(QStringLiteral("List3"), i, 93, SoundSlot::RouteSet);

    auto *reset = placed(button(QStringLiteral("リセット"), frame), QStringLiteral("Command1(0)"),
                        QRect(17, 140, 90, 24));
    connect(reset, &QPushButton::clicked, this, [this] { setRouteFromEntry(EntryMode::DigitLists); });
    m_resetButtons[0] = reset;
}

void OperationPanel::buildCommands()
{
    const std::array<QString, 2> steps{QStringLiteral("データ戻し"), QStringLiteral("データ送り")};
    for (int i = 0; i < 2; ++i) {
        auto *step = placed(button(steps.at(static_cast<size_t>(i)), this), indexedName(u"Command2", i),
                           QRect(130 + 74 * i, 3, 72, 26));
        colourButton(step, Yellow);
        step->setEnabled(false);
        connect(step, &QPushButton::clicked, this, [this, i] { stepStop(i == 0 ? Step::Back : Step::Forward); });
        m_stepButtons[static_cast<size_t>(i)] = step;
    }
    m_blankingButton = placed(button(QStringLiteral("表示消去"), this), QStringLiteral("Check1"),
                     QRect(278, 3, 73, 26));
    m_blankingButton->setCheckable(true);
    m_blankingButton->setEnabled(false);
    connect(m_blankingButton, &QPushButton::toggled, this, &OperationPanel::onBlankingToggled);

    buildTapeGroup();
    buildBacklightFrame();

    m_optionsButton = placed(button(QStringLiteral("設定..."), this), QStringLiteral("Command4"),
                       QRect(238, 83, 45, 26));
    connect(m_optionsButton, &QPushButton::clicked, this, &OperationPanel::openOptions);
    m_versionButton = placed(button(QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), this), QStringLiteral("Command8"),
                       QRect(284, 83, 45, 26));
    connect(m_versionButton, &QPushButton::clicked, this, &OperationPanel::showVersion);
    m_previewButton = placed(button(QStringLiteral(">>"), this), QStringLiteral("Check4"),
                     QRect(330, 83, 21, 26));
    m_previewButton->setCheckable(true);
    m_previewButton->setToolTip(QStringLiteral("整理券プレビューを開きます"));
    connect(m_previewButton, &QPushButton::toggled, this, &OperationPanel::onPreviewToggled);

    buildScrollFrame();
}

void OperationPanel::buildTapeGroup()
{
    m_announcementGroup = placed(new QGroupBox(QStringLiteral("音合使用不可"), this),
                        QStringLiteral("grpM_Tape"), QRect(130, 31, 221, 42));
    m_announcementGroup->setAutoFillBackground(true);
    QPalette colours = m_announcementGroup->palette();
    colours.setColor(QPalette::Window, TapeSurface);
    colours.setColor(QPalette::WindowText, fromWindowsColor(Yellow));
    m_announcementGroup->setPalette(colours);
    struct TapeButton
    {
        const char16_t *name;
        const char16_t *caption;
        QRect geometry;
    };
    const std::array<TapeButton, 4> buttons{{
        {u"cmdTapeBack", u"戻し", QRect(6, 16, 44, 22)},
        {u"cmdTapeNext", u"送り", QRect(54, 13, 82, 27)},
        {u"cmdTapeStop", u"■", QRect(140, 16, 30, 22)},
        {u"cmdTapeSet", u"調整", QRect(174, 16, 41, 22)},
    }};
    for (size_t i = 0; i < buttons.size(); ++i) {
        const TapeButton &tape = buttons.at(i);
        auto *made = placed(button(QString::fromUtf16(tape.caption), m_announcementGroup),
                            QString::fromUtf16(tape.name), tape.geometry);
        colourButton(made, 0x00C0C0C0);
        made->setEnabled(false);
        m_announcementButtons.at(i) = made;
    }
    QPushButton *next = m_announcementButtons[AnnounceNextButton];
    colourButton(next, TapeGreen);
    next->setFont(face(u"ＭＳ Ｐゴシック", 12, true));
    connect(m_announcementButtons[AnnouncePreviousButton], &QPushButton::clicked, this,
            &OperationPanel::onAnnouncePrevious);
    connect(next, &QPushButton::clicked, this, &OperationPanel::onAnnounceNext);
    connect(m_announcementButtons[StopSpeechButton], &QPushButton::clicked, this,
            [this] { m_announcer.stopSpeech(); });
    connect(m_announcementButtons[SpeechSettingsButton], &QPushButton::clicked, this,
            &OperationPanel::showSpeechSettings);
    m_announcementGroup->setEnabled(false);
}

void OperationPanel::buildBacklightFrame()
{
    m_backlightFrame = blackFrame(placed(new QGroupBox(QStringLiteral("バックライト"), this),
                                QStringLiteral("Frame2"), QRect(130, 74, 104, 41)));
    const std::array<QString, 3> captions{QStringLiteral("OFF"), QStringLiteral("ON1"),
                                          QStringLiteral("ON2")};
    constexpr std::array<quint32, 3> CaptionColours{0x00000000, 0x000000FF, 0x00FF0000};
    for (int i = 0; i < 3; ++i) {
        auto *state = placed(button(captions.at(static_cast<size_t>(i)), m_backlightFrame),
                            indexedName(u"Option4", i), QRect(5 + 32 * i, 16, 31, 21));
        state->setCheckable(true);
        state->setAutoExclusive(true);
        colourButton(state, 0x00C0C0C0, CaptionColours.at(static_cast<size_t>(i)));
        m_backlightButtons[static_cast<size_t>(i)] = state;
    }
    m_backlightButtons[0]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        connect(m_backlightButtons[static_cast<size_t>(i)], &QPushButton::toggled, this,
                [this, i](bool selected) {
                    if (selected)
                        applyBacklight(i);
                });
}

void OperationPanel::buildScrollFrame()
{
    m_scrollFrame = blackFrame(placed(new QGroupBox(this), QStringLiteral("Frame6"),
                                QRect(130, 117, 221, 54)));
    const std::array<QString, 2> captions{QStringLiteral("ｽｸﾛｰﾙ速度"), QStringLiteral("ｽｸﾛｰﾙ間隔")};
    // The left end holds the larger value: pushed left, the name scrolls faster and waits longer.
    using Console = ProgramSettings::Console;
    constexpr std::array<int, 2> LeftEnd{Console::FastestScrollSpeed, Console::LongestScrollWait};
    constexpr std::array<int, 2> RightEnd{Console::SlowestScrollSpeed, Console::ShortestScrollWait};
    for (int i = 0; i < 2; ++i) {
        const size_t at = static_cast<size_t>(i);
        const int top = 5 + 16 * i;
        whiteLabel(captions.at(at), m_scrollFrame, QRect(5, top, 60, 16));
        auto *bar = placed(new DescendingScrollBar(m_scrollFrame), indexedName(u"HScroll1", i),
                           QRect(66, top, 112, 15));
        bar->setRange(RightEnd.at(at), LeftEnd.at(at));
        bar->setPageStep(100);
        bar->setValue(RightEnd.at(at));
        m_scrollBars[at] = bar;
        m_scrollValueLabels[at] = placed(new QLabel(QString::number(bar->value()), m_scrollFrame),
                                            indexedName(u"Label1", i), QRect(182, top, 36, 16));
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { onScrollBarChanged(i); });
    }
    m_lateNightCheck = placed(new QCheckBox(QStringLiteral("深夜料金"), m_scrollFrame), QStringLiteral("Check2"),
                     QRect(5, 36, 80, 16));
    connect(m_lateNightCheck, &QCheckBox::toggled, this, &OperationPanel::onLateNightToggled);
}

void OperationPanel::buildPreviewArea()
{
    m_previewCaption = placed(new QLabel(QStringLiteral("整理券プレビュー"), this), QStringLiteral("Label4"),
                     QRect(357, 4, 233, 14));
    m_ticketPreview = placed(new PictureBox(this), QStringLiteral("picSeirikenPrev"),
                              QRect(357, 20, 233, 122));
    connect(m_ticketPreview, &PictureBox::pressed, this, &OperationPanel::onPreviewPressed);
    m_companyList = placed(new QComboBox(this), QStringLiteral("Combo1"), QRect(357, 147, 233, 22));
    connect(m_companyList, &QComboBox::currentIndexChanged, this, &OperationPanel::drawTicketPreview);

    m_previewMenu = new QMenu(this);
    m_previewMenu->setObjectName(QStringLiteral("MnuHide"));
    m_copyPreviewAction = m_previewMenu->addAction(QStringLiteral("コピー(&C)"));
    m_copyPreviewAction->setObjectName(QStringLiteral("MnuHideCopy"));
    connect(m_copyPreviewAction, &QAction::triggered, this, &OperationPanel::copyPreview);
}
