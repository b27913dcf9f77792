/*
 * Pushes what the options dialog's controls currently hold onto the panel window, reading the
 * widgets directly with no stored copy in between. The backlight is reached through two callbacks
 * registered by setBacklight: one supplies the current state, which picks the label colour, and
 * the other receives that state as the last step. Either callback may be absent.
 */
#include "settings/options_dialog.h"

#include "controls/stop_name_strip.h"
#include "controls/segment_digit.h"
#include "controls/windows_color.h"
#include "main_window/panel_window.h"
#include "main_window/panel_grid.h"
#include "settings/color_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

void OptionsDialog::setBacklight(std::function<int()> selectedState, std::function<void(int)> apply)
{
    m_backlightState = std::move(selectedState);
    m_applyBacklight = std::move(apply);
}

void OptionsDialog::applyToPanel()
{
    // Without a panel nothing is applied, and the backlight callback is not called either.
    if (!m_panel)
        return;
    PanelWindow &panel = *m_panel;
    for (int position = 1; position <= PanelGrid::Positions; ++position)
        panel.ticketNumberLabel(position)->setVisible(Check1()->isChecked());
    panel.numberTicketLabels(Combo2()->currentIndex(), Check2()->isChecked());

    // With no callback the state counts as 0. Only states 0 to 2 may index the Command5 buttons;
    // for other values the labels turn black.
    const int state = m_backlightState ? m_backlightState() : 0;
    const QColor labelColor = state >= 0 && state <= 2 ? fromWindowsColor(Command5(state)->backColor())
                                                       : QColor(Qt::black);
    for (int position = 1; position <= PanelGrid::Positions; ++position) {
        QLabel *label = panel.ticketNumberLabel(position);
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, labelColor);
        label->setPalette(text);
    }

    auto colourCell = [this](SegmentDigit *cell) {
        cell->setBackColor(Command8(0)->backColor());
        cell->setUnlitColor(Command8(1)->backColor());
        cell->setLitColor(Command8(2)->backColor());
    };
    for (int position = 1; position <= PanelGrid::Positions; ++position)
        colourCell(panel.fareCell(position));
    colourCell(panel.clockCell(0));
    colourCell(panel.clockCell(1));

    StopNameStrip *strip = panel.stopNameStrip();
    strip->setBackColor(Command9(0)->backColor());
    strip->setForeColor(Command9(1)->backColor());
    strip->setFontMode(static_cast<qint16>(Combo3()->currentIndex()));
    strip->setFontBold(Check4()->isChecked());

    // A negative state goes out as 2: -1 gives black labels and backlight 2, while 1 passes
    // unchanged.
    if (m_applyBacklight)
        m_applyBacklight(state >= 0 ? state : 2);
}
