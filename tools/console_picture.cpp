#include "tools/console_picture.h"

#include "announce/speech_engine.h"
#include "console/console_services.h"
#include "console/message_box.h"
#include "console/operation_panel.h"
#include "console/plugin_ticket_drawing.h"

namespace ConsolePicture {

namespace {

class MuteVoice : public SpeechEngine
{
public:
    void speak(const QString &) override {}
    void stop() override {}
    bool status() const override { return false; }
    void showSettings(QWidget *, const QString &) override {}
};

// The console's boxes answer at once; their text is kept for the tool to print.
class MessageCatcher : public MessageBox
{
public:
    explicit MessageCatcher(PanelRun &run)
        : m_run(run)
    {
    }

    QMessageBox::StandardButton ask(QWidget *, const QString &prompt, QMessageBox::StandardButtons,
                                    QMessageBox::Icon, const QString &) override
    {
        m_run.keepMessage(prompt);
        // The answer is Ok whatever buttons the caller offered, so code that asks a yes-or-no
        // question gets a value that is neither Yes nor No.
        return QMessageBox::Ok;
    }

private:
    PanelRun &m_run;
};

class Console : public PanelRunConsole
{
public:
    explicit Console(PanelRun &run)
        : m_messages(run)
    {
        ConsoleServices services;
        services.messageBox = &m_messages;
        // Returns at once whatever it is passed, so nothing blocks here.
        services.lampTestWait = [](int) {};
        services.createSpeechEngine = []() -> std::unique_ptr<SpeechEngine> { return std::make_unique<MuteVoice>(); };
        services.drawTicket = &drawTicketThroughPlugin;
        m_console = std::make_unique<OperationPanel>(run.panel(), run.settings(), run.route(), run.sound(),
                                                     std::move(services));
        run.panel().setOperationPanel(m_console.get());
        QObject::connect(&run.settings(), &CurrentSettings::ticketPluginChanged, m_console.get(),
                         &OperationPanel::showTicketPlugin);
    }

    QWidget &window() override { return *m_console; }
    RouteSession &routeSession() override { return m_console->routeSession(); }
    void showTypedRoute(const QString &route, const QString &section, bool lateNight) override
    {
        m_console->showTypedRoute(route, section, lateNight);
    }
    void showSettings(const ProgramSettings::Console &settings) override { m_console->showSettings(settings); }

private:
    // Declared before m_console on purpose: members are destroyed in reverse order, so the box the
    // panel was given a pointer to is still there while the panel goes away.
    MessageCatcher m_messages;
    std::unique_ptr<OperationPanel> m_console;
};

} // namespace

std::unique_ptr<PanelRunConsole> makeConsole(PanelRun &run)
{
    return std::make_unique<Console>(run);
}

} // namespace ConsolePicture
