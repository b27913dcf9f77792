#include "app/simulator.h"

#include "console/operation_panel.h"
#include "platform/blocking_wait.h"
#include "platform/executable_name.h"
#include "settings/options_dialog.h"
#include "sound/command_interpreter.h"
#include "sound/sdl_mixer_backend.h"
#include "sound/sound_player.h"

#include <QCoreApplication>
#include <QScreen>

// The audio device and the command interpreter exist only when nobody gave other commands.
struct Simulator::Sound
{
    explicit Sound(CommandInterface *given)
    {
        if (!given) {
            backend = std::make_unique<SdlMixerBackend>();
            interpreter = std::make_unique<CommandInterpreter>(*backend, &BlockingWait::until);
            given = interpreter.get();
        }
        player = std::make_unique<SoundPlayer>(*given, executableBaseName(),
                                               &BlockingWait::forMilliseconds);
    }

    std::unique_ptr<SdlMixerBackend> backend;
    std::unique_ptr<CommandInterpreter> interpreter;
    std::unique_ptr<SoundPlayer> player;
};

Simulator::Simulator(ConsoleServices services, CommandInterface *soundCommands)
    : m_services(std::move(services))
    , m_sound(std::make_unique<Sound>(soundCommands))
{
    if (!m_services.lampTestWait)
        m_services.lampTestWait = &BlockingWait::forMilliseconds;
    if (!m_services.endProgram)
        m_services.endProgram = [] { QCoreApplication::exit(0); };
    QObject::connect(&m_terminationSignals, &TerminationSignals::requested,
                     [this] { operationPanel().quit(); });
}

Simulator::~Simulator() = default;

void Simulator::start()
{
    m_panelWindow.start(this);
}

OptionsDialog &Simulator::options()
{
    if (!m_options) {
        m_options = std::make_unique<OptionsDialog>(m_pickers);
        m_options->setPanel(&m_panelWindow);
        // The console is made at the first use of the backlight, inside the first application of the options.
        m_options->setBacklight([this] { return operationPanel().backlightState(); },
                                [this](int state) { operationPanel().applyBacklight(state); });
    }
    return *m_options;
}

OperationPanel &Simulator::operationPanel()
{
    if (!m_operationPanel) {
        m_operationPanel = std::make_unique<OperationPanel>(m_panelWindow, options(), m_route,
                                                    *m_sound->player, m_services);
        m_panelWindow.setOperationPanel(m_operationPanel.get());
    }
    return *m_operationPanel;
}

void Simulator::initPanelDefaults()
{
    options().setPanelDefaults();
    m_panelWindow.useBuiltInPanelPictures();
    options().applyToPanel();
}

void Simulator::showOperationPanel()
{
    operationPanel().show();
    operationPanel().raise();
}

void Simulator::moveOperationPanelToScreenBottomRight()
{
    const QScreen *screen = m_panelWindow.screen();
    if (!screen)
        return;
    const QRect whole = screen->geometry();
    const QRect frame = operationPanel().frameGeometry();
    operationPanel().move(whole.right() + 1 - frame.width(), whole.bottom() + 1 - frame.height());
}

// No settings file is read: every start is a first run.
void Simulator::loadSettings() {}
