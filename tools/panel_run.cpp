#include "tools/panel_run.h"

#include "announce/speech_engine.h"
#include "app/simulator.h"
#include "console/message_box.h"
#include "console/operation_panel.h"
#include "console/route_session.h"
#include "console/route_session_host.h"
#include "platform/executable_name.h"
#include "platform/input_file.h"
#include "settings_file/settings_file_place.h"
#include "sound/sound_player.h"
#include "tools/command_line.h"

#include <QDate>

using namespace Qt::Literals::StringLiterals;

class PanelRun::Silence : public CommandInterface
{
public:
    int open(const QString &, DeviceType, const QString &) override { return 0; }
    int play(const QString &, Wait) override { return 0; }
    int stop(const QString &) override { return 0; }
    int close(const QString &) override { return 0; }
};

class PanelRun::MuteVoice : public SpeechEngine
{
public:
    void speak(const QString &) override {}
    void stop() override {}
    bool status() const override { return false; }
    void showSettings(QWidget *, const QString &) override {}
};

// The route set's message, kept for the tool to print instead of shown.
class PanelRun::MessageCatcher : public MessageBox
{
public:
    QMessageBox::StandardButton ask(QWidget *, const QString &prompt, QMessageBox::StandardButtons,
                                       QMessageBox::Icon, const QString &) override
    {
        message = prompt;
        return QMessageBox::Ok;
    }

    QString message;
};

// The panel's route session needs no console around it: the pictures of the panel show no
// announcements, stepping buttons or ticket preview. Its message is kept as the console's is.
class PanelRun::SessionHost : public RouteSessionHost
{
public:
    explicit SessionHost(MessageCatcher &messages)
        : m_messages(messages)
    {
    }

    void playRouteSetSound() override {}
    void loadAnnouncements(const QString &, const QString &) override {}
    void enableStepping() override {}
    void showMessage(const QString &text) override { m_messages.message = text; }
    void stopShown() override {}

private:
    MessageCatcher &m_messages;
};

PanelRun::PanelRun()
    : m_silence(std::make_unique<Silence>())
    , m_messages(std::make_unique<MessageCatcher>())
{
    ConsoleServices services;
    services.messageBox = m_messages.get();
    services.lampTestWait = [](int) {};
    services.createSpeechEngine = []() -> std::unique_ptr<SpeechEngine> { return std::make_unique<MuteVoice>(); };
    m_simulator = std::make_unique<Simulator>(std::move(services), m_silence.get());
    m_sound = std::make_unique<SoundPlayer>(*m_silence, executableBaseName(), [](int) {});
    m_sessionHost = std::make_unique<SessionHost>(*m_messages);
    m_panelSession = std::make_unique<RouteSession>(m_simulator->mainWindow(), m_simulator->settings(),
                                                    m_simulator->route(), *m_sound, *m_sessionHost, [](int) {});
}

PanelRun::~PanelRun() = default;

void PanelRun::addOptions(CommandLine &line, bool withOutput)
{
    line.addOption({{u"fare-folder"_s}, u"DIR"_s, u"the folder of the route's fare files"_s, true});
    line.addOption({{u"route"_s}, u"TEXT"_s, u"the route as typed after \"系統\""_s, true});
    line.addOption({{u"section"_s}, u"TEXT"_s, u"the section as typed after \"区間\""_s, true});
    line.addOption({{u"stop"_s}, u"P"_s, u"step to the stop at this position, from 1"_s});
    line.addOption({{u"late-night"_s}, {}, u"late-night fares, as \"深夜料金\" sets them"_s});
    line.addOption({{u"settings"_s}, u"FILE.in4"_s, u"apply a settings file first, as the start-up does"_s});
    if (withOutput) {
        line.addOption({{u"o"_s}, u"FILE.png"_s, u"the picture to write"_s, true});
        line.addOption({{u"scale"_s}, u"N"_s, u"draw at N times the size, from 1 to 4"_s});
    } else {
        line.addOption({{u"labels"_s}, {}, u"print the ticket numbers instead of the fares"_s});
    }
}

QString PanelRun::readOptions(const CommandLine &line, bool withOutput, Options &options)
{
    options.fareFolder = *line.value(u"fare-folder"_s);
    options.route = *line.value(u"route"_s);
    options.section = *line.value(u"section"_s);
    options.settingsFile = line.value(u"settings"_s).value_or(QString());
    options.lateNight = line.isSet(u"late-night"_s);
    if (const std::optional<QString> stop = line.value(u"stop"_s)) {
        bool ok = false;
        options.stop = stop->toInt(&ok);
        if (!ok || *options.stop < 1)
            return u"--stop needs a stop position from 1, not \"" + *stop + u'"';
    }
    if (!withOutput) {
        options.labels = line.isSet(u"labels"_s);
        return {};
    }
    options.output = *line.value(u"o"_s);
    if (options.output.isEmpty())
        return line.needs(u"o"_s);
    if (const std::optional<QString> scale = line.value(u"scale"_s)) {
        bool ok = false;
        options.scale = scale->toDouble(&ok);
        // Written so that NaN, which compares false with everything, is refused too.
        if (!ok || !(options.scale >= 1 && options.scale <= 4))
            return u"--scale needs a number from 1 to 4, not \"" + *scale + u'"';
    }
    return {};
}

ToolResult PanelRun::setUp(const CommandLine &line, bool withOutput, RouteEntry entry)
{
    const QString problem = readOptions(line, withOutput, m_options);
    if (!problem.isEmpty())
        return line.misuse(problem);
    const Options &options = m_options;
    Simulator &simulator = *m_simulator;
    if (!options.settingsFile.isEmpty()) {
        // The simulator takes a missing file for a first run; the tool was asked for this one.
        QString error;
        if (!readInputFile(options.settingsFile, 2 * 1024 * 1024, QStringLiteral("2 MiB"), &error))
            return ToolResult::failure(error);
        simulator.useSettingsFile(SettingsFilePlace::at(options.settingsFile));
    }
    simulator.start();
    if (!m_messages->message.isEmpty())
        return ToolResult::failure(options.settingsFile + u": "
                                   + QString(m_messages->message).replace(u"\r\n"_s, u" "_s));
    CurrentSettings &settings = simulator.settings();
    ProgramSettings given = settings.value();
    given.folders.fares = options.fareFolder;
    settings.set(given);

    // The settings' late-night fares, which the start-up gave the console, stay unless the tool
    // turns them on.
    OperationPanel &console = simulator.operationPanel();
    const bool lateNight = options.lateNight || console.routeSession().lateNight();
    RouteSession &session = entry == RouteEntry::Console ? console.routeSession() : *m_panelSession;
    if (entry == RouteEntry::Console)
        console.showTypedRoute(options.route, options.section, lateNight);
    else
        session.setLateNight(lateNight);
    if (!session.setRoute(options.route, options.section, QDate::currentDate()))
        return ToolResult::refused(m_messages->message);

    const RouteData &route = simulator.route();
    if (options.stop) {
        if (*options.stop > route.StopCount)
            return ToolResult::failure(QStringLiteral("--stop %1 is beyond the route's %2 stops")
                                           .arg(*options.stop)
                                           .arg(route.StopCount));
        while (route.CurrentStop + 1 < *options.stop)
            session.step(Step::Forward);
        while (route.CurrentStop + 1 > *options.stop)
            session.step(Step::Back);
    }
    // The picture is taken before the event loop would draw the name.
    session.showPendingStripName();
    return {};
}
