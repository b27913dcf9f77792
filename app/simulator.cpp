#include "app/simulator.h"

#include "settings/color_button.h"
#include "settings/frm_option.h"

#include <QCheckBox>

namespace {

// The ticket-number colours of the panel model for the backlight states OFF, ON1 and ON2.
constexpr std::array<quint32, 3> LabelColours{0x00FFFFFF, 0x00C0FFC0, 0x0080C0FF};

} // namespace

void Simulator::start()
{
    m_form1.Form_Load(this);
}

frmOption &Simulator::options()
{
    if (!m_options) {
        m_options = new frmOption(m_pickers, &m_form1);
        m_options->setPanel(&m_form1);
    }
    return *m_options;
}

void Simulator::InitPanelDefaults()
{
    options().Check1()->setChecked(true);
    for (size_t state = 0; state < LabelColours.size(); ++state)
        options().Command5(static_cast<int>(state))->setBackColor(LabelColours[state]);
    m_form1.useBuiltInPanelPictures();
    options().SetProp();
}

// The console arrives with its own window.
void Simulator::showOperationPanel() {}

void Simulator::moveOperationPanelToScreenBottomRight() {}

// The settings file arrives with its own reader.
void Simulator::LoadIni() {}
