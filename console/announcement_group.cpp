/*
 * Builds the group box of four announcement buttons and keeps its title in step with the state of
 * speech and sound. The buttons do no work themselves: a click goes out as one of the group's
 * signals. showSpeechAvailable and showNoSoundDevice each set one flag and let showTitle build the
 * title from both, so they may come in either order.
 */
#include "console/announcement_group.h"

#include "console/console_look.h"
#include "platform/windows_color.h"

#include <QPushButton>

using namespace ConsoleLook;

namespace {

constexpr quint32 NextGreen = 0x0000C000;
const QColor Surface{0x60, 0x60, 0x60};

} // namespace

AnnouncementGroup::AnnouncementGroup(QWidget *parent)
    : QGroupBox(QStringLiteral("音合使用不可"), parent)
{
    // Without the automatic fill the Window colour set below would not be painted.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Surface);
    colours.setColor(QPalette::WindowText, fromWindowsColor(Yellow));
    setPalette(colours);
    struct Caption
    {
        const char16_t *name;
        const char16_t *text;
        QRect geometry;
    };
    // The order must match the Button enum, because the loop stores each button under its index
    // here: entry 1, "送り", becomes m_buttons[NextButton].
    const std::array<Caption, 4> captions{{
        {u"cmdTapeBack", u"戻し", QRect(6, 16, 44, 22)},
        {u"cmdTapeNext", u"送り", QRect(54, 13, 82, 27)},
        {u"cmdTapeStop", u"■", QRect(140, 16, 30, 22)},
        {u"cmdTapeSet", u"調整", QRect(174, 16, 41, 22)},
    }};
    for (size_t i = 0; i < captions.size(); ++i) {
        const Caption &caption = captions.at(i);
        auto *made = placed(button(QString::fromUtf16(caption.text), this), QString::fromUtf16(caption.name),
                            caption.geometry);
        colourButton(made, ButtonGrey);
        // Each button is disabled on its own, and the group as a whole below. A button reacts once
        // both are enabled: enableButtons does the first, setEnabled on the group the second.
        made->setEnabled(false);
        m_buttons.at(i) = made;
    }
    QPushButton *next = m_buttons[NextButton];
    colourButton(next, NextGreen);
    next->setFont(face(u"ＭＳ Ｐゴシック", 12, true));
    connect(m_buttons[PreviousButton], &QPushButton::clicked, this, &AnnouncementGroup::previousClicked);
    connect(next, &QPushButton::clicked, this, &AnnouncementGroup::nextClicked);
    connect(m_buttons[StopButton], &QPushButton::clicked, this, &AnnouncementGroup::stopClicked);
    connect(m_buttons[SettingsButton], &QPushButton::clicked, this, &AnnouncementGroup::settingsClicked);
    setEnabled(false);
}

void AnnouncementGroup::showSpeechAvailable(bool available)
{
    m_speechAvailable = available;
    showTitle();
}

void AnnouncementGroup::showNoSoundDevice()
{
    m_noSoundDevice = true;
    showTitle();
    setToolTip(QStringLiteral("サウンドデバイスがないため、音もアナウンスも聞こえません"));
}

void AnnouncementGroup::enableButtons()
{
    for (QPushButton *made : m_buttons)
        made->setEnabled(true);
}

void AnnouncementGroup::showTitle()
{
    const QString speech = m_speechAvailable ? QStringLiteral("音合使用可") : QStringLiteral("音合使用不可");
    setTitle(m_noSoundDevice ? speech + u"（サウンドデバイスなし）" : speech);
}
