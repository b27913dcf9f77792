#include "settings/frm_option.h"

#include "controls/chimei_ctl_b.h"
#include "controls/segment_digit.h"
#include "controls/windows_color.h"
#include "main_window/form1.h"
#include "main_window/panel_grid.h"
#include "settings/color_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

void frmOption::setBacklight(std::function<int()> selectedState, std::function<void(int)> apply)
{
    m_backlightState = std::move(selectedState);
    m_applyBacklight = std::move(apply);
}

void frmOption::SetProp()
{
    if (!m_panel)
        return;
    Form1 &panel = *m_panel;
    for (int position = 1; position <= PanelGrid::Positions; ++position)
        panel.lblSeiriNum(position)->setVisible(Check1()->isChecked());
    panel.SeirikenNumSet(Combo2()->currentIndex(), Check2()->isChecked());

    const int state = m_backlightState ? m_backlightState() : 0;
    const QColor labelColor = state >= 0 && state <= 2 ? fromWindowsColor(Command5(state)->BackColor())
                                                       : QColor(Qt::black);
    for (int position = 1; position <= PanelGrid::Positions; ++position) {
        QLabel *label = panel.lblSeiriNum(position);
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, labelColor);
        label->setPalette(text);
    }

    auto colourCell = [this](M_Degit *cell) {
        cell->setBackColor(Command8(0)->BackColor());
        cell->setBaseForeColor(Command8(1)->BackColor());
        cell->setDegitForeColor(Command8(2)->BackColor());
    };
    for (int position = 1; position <= PanelGrid::Positions; ++position)
        colourCell(panel.Degit(position));
    colourCell(panel.TimeDegit(0));
    colourCell(panel.TimeDegit(1));

    ChimeiCtl_B *strip = panel.ChimeiCtl();
    strip->setBackColor(Command9(0)->BackColor());
    strip->setForeColor(Command9(1)->BackColor());
    strip->setFontMode(static_cast<qint16>(Combo3()->currentIndex()));
    strip->setFontBold(Check4()->isChecked());

    if (m_applyBacklight)
        m_applyBacklight(state >= 0 ? state : 2);
}
