/*
 * Offers the three backlight states as buttons of which one is down at a time, and reports a new
 * choice through stateChosen. A button's index is its state number, in the signal as well as in
 * state().
 */
#include "console/backlight_frame.h"

#include "console/console_look.h"

#include <QPushButton>

using namespace ConsoleLook;

BacklightFrame::BacklightFrame(QWidget *parent)
    : QGroupBox(QStringLiteral("バックライト"), parent)
{
    blackFrame(this);
    const std::array<QString, 3> captions{QStringLiteral("OFF"), QStringLiteral("ON1"),
                                          QStringLiteral("ON2")};
    // Windows colours with red in the lowest byte: 0x000000FF makes ON1 red, 0x00FF0000 makes ON2
    // blue.
    constexpr std::array<quint32, 3> CaptionColours{0x00000000, 0x000000FF, 0x00FF0000};
    for (int i = 0; i < 3; ++i) {
        auto *made = placed(ConsoleLook::button(captions.at(static_cast<size_t>(i)), this),
                            indexedName(u"Option4", i), QRect(5 + 32 * i, 16, 31, 21));
        made->setCheckable(true);
        made->setAutoExclusive(true);
        colourButton(made, ButtonGrey, CaptionColours.at(static_cast<size_t>(i)));
        m_buttons[static_cast<size_t>(i)] = made;
    }
    m_buttons[0]->setChecked(true);
    // Connected after OFF has been checked, so the starting state is not announced as a choice.
    for (int i = 0; i < 3; ++i)
        connect(m_buttons[static_cast<size_t>(i)], &QPushButton::toggled, this, [this, i](bool selected) {
            // A change toggles two buttons, the one going up and the one going down; the one now
            // checked reports.
            if (selected)
                Q_EMIT stateChosen(i);
        });
}

int BacklightFrame::state() const
{
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]->isChecked())
            return static_cast<int>(i);
    }
    return -1;
}
