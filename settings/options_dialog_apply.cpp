/*
 * Carries what the option controls hold over to the panel window and its stop-name strip, then has
 * the backlight applied through callbacks given to setBacklight. Without a state callback the
 * state counts as 0, and without an apply callback that step is skipped. applyToPanel does nothing
 * while m_panel is null.
 */
#include "settings/options_dialog.h"

#include "controls/segment_digit.h"
#include "controls/stop_name_strip.h"
#include "main_window/panel_grid.h"
#include "main_window/panel_window.h"
#include "platform/windows_color.h"
#include "settings/color_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

// The ticket-number colours of the panel model for the backlight states OFF, ON1 and ON2.
constexpr std::array<quint32, 3> PanelModelLabelColors{0x00FFFFFF, 0x00C0FFC0, 0x0080C0FF};

} // namespace

void OptionsDialog::setBacklight(std::function<int()> selectedState, std::function<void(int)> apply)
{
    m_backlightState = std::move(selectedState);
    m_applyBacklight = std::move(apply);
}

// Changes only the controls; the panel's ticket numbers follow when applyToPanel next runs.
void OptionsDialog::setPanelDefaults()
{
    m_ticketNumbersCheck->setChecked(true);
    for (size_t state = 0; state < PanelModelLabelColors.size(); ++state)
        m_ticketNumberColorButtons.at(state)->setBackColor(PanelModelLabelColors.at(state));
}

void OptionsDialog::applyToPanel()
{
    if (!m_panel)
        return;
    PanelWindow &panel = *m_panel;
    panel.setTicketNumbersShown(m_ticketNumbersCheck->isChecked());
    panel.numberTicketLabels(m_numberingStyleList->currentIndex(), m_zeroFillCheck->isChecked());

    const int state = m_backlightState ? m_backlightState() : 0;
    // The range test guards the array index: states 0 to 2 pick their own button's colour, and any
    // other gives black.
    panel.setTicketNumberColor(state >= 0 && state <= 2 ? fromWindowsColor(m_ticketNumberColorButtons.at(static_cast<size_t>(state))->backColor())
                                                        : QColor(Qt::black));

    panel.setCellColors({m_cellColorButtons[0]->backColor(), m_cellColorButtons[1]->backColor(),
                         m_cellColorButtons[2]->backColor()});

    StopNameStrip *strip = panel.stopNameStrip();
    // A new background erases the name; the same one leaves it standing.
    if (const quint32 back = m_stripColorButtons[0]->backColor(); back != strip->backColor())
        strip->setBackColor(back);
    strip->setForeColor(m_stripColorButtons[1]->backColor());
    strip->setFontMode(static_cast<qint16>(m_stripFontList->currentIndex()));
    strip->setFontBold(m_stripBoldCheck->isChecked());

    // A negative state is applied as 2, so -1 means black ticket numbers with backlight 2.
    if (m_applyBacklight)
        m_applyBacklight(state >= 0 ? state : 2);
}

// The last step of applyToPanel on its own, for setOptionInfo to call once the picture paths are
// in; colours and numbering stay untouched.
void OptionsDialog::reapplyBacklight()
{
    const int state = m_backlightState ? m_backlightState() : 0;
    if (m_applyBacklight)
        m_applyBacklight(state >= 0 ? state : 2);
}
