/*
 * Runs the simulator without sound or dialogs and puts a route on it from command-line arguments.
 * The constructor hands the silent classes below to the simulator and to a second route session.
 * setUp then parses the arguments, starts the simulator, overrides the fare folder, sets the route
 * and steps to the stop, in that order. Messages from the simulator and from the second session
 * end in one MessageCatcher, whose text setUp reads to tell why a start or a route failed.
 */
#include "tools/panel_run.h"

#include "announce/speech_engine.h"
#include "app/simulator.h"
#include "console/message_box.h"
#include "console/operation_panel.h"
#include "console/route_session.h"
#include "console/route_session_host.h"
#include "platform/executable_name.h"
#include "settings_file/settings_file_place.h"
#include "sound/sound_player.h"
#include "tools/input_file.h"

#include <QDate>

using namespace Qt::Literals::StringLiterals;

// Answers 0 to each command without acting on it; the simulator and the sound player share one
// instance.
class PanelRun::Silence : public CommandInterface
{
public:
    int sendCommand(const QString &) override { return 0; }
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
        // Only the latest prompt is kept. Ok is the answer whatever buttons were offered, so no
        // caller waits for a user.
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
    // Each object is made after those it is given: the simulator takes m_messages and m_silence,
    // and the panel session takes parts of the simulator, the sound player and the host.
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

// Defined here because the unique_ptr members need the complete nested classes to delete them.
// Members are destroyed in reverse order of declaration, so the panel session goes before the
// host, sound player and simulator it was given.
PanelRun::~PanelRun() = default;

// parse refuses an argument that is neither listed here nor one of its flags. A new option with a
// value needs an entry here and a branch in parse, or it would end in the last branch there, which
// reads a scale.
bool PanelRun::takesValue(QStringView argument, bool withOutput)
{
    return argument == u"--fare-folder" || argument == u"--route" || argument == u"--section"
        || argument == u"--stop" || argument == u"--settings"
        || (withOutput && (argument == u"-o" || argument == u"--scale"));
}

QString PanelRun::parse(const QStringList &arguments, bool withOutput, Options &options)
{
    bool haveFolder = false;
    bool haveRoute = false;
    bool haveSection = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--late-night") {
            options.lateNight = true;
            continue;
        }
        if (!withOutput && argument == u"--labels") {
            options.labels = true;
            continue;
        }
        if (!takesValue(argument, withOutput))
            return u"unknown argument \"" + argument + u'"';
        if (i + 1 == arguments.size())
            return argument + u" needs a value";
        // The next argument is taken as the value even when it looks like an option: "--route
        // --stop" makes "--stop" the route. An option given twice keeps its last value.
        const QString &value = arguments.at(++i);
        if (argument == u"--fare-folder") {
            options.fareFolder = value;
            haveFolder = true;
        } else if (argument == u"--route") {
            options.route = value;
            haveRoute = true;
        } else if (argument == u"--section") {
            options.section = value;
            haveSection = true;
        } else if (argument == u"--settings") {
            options.settingsFile = value;
        } else if (argument == u"--stop") {
            // Text that is no number, and 0 or less, is refused here; the upper bound has to wait
            // for setUp, which knows the route's stop count.
            bool ok = false;
            options.stop = value.toInt(&ok);
            if (!ok || *options.stop < 1)
                return u"--stop needs a stop position from 1, not \"" + value + u'"';
        } else if (argument == u"-o") {
            options.output = value;
        } else {
            bool ok = false;
            options.scale = value.toDouble(&ok);
            // Written so that NaN, which compares false with everything, is refused too.
            if (!ok || !(options.scale >= 1 && options.scale <= 4))
                return u"--scale needs a number from 1 to 4, not \"" + value + u'"';
        }
    }
    // The three flags record that an option was given, so an empty folder, route or section passes
    // here. The output is tested by its text instead, so an empty file name counts as missing.
    if (!haveFolder)
        return QStringLiteral("--fare-folder is missing");
    if (!haveRoute)
        return QStringLiteral("--route is missing");
    if (!haveSection)
        return QStringLiteral("--section is missing");
    if (withOutput && options.output.isEmpty())
        return QStringLiteral("-o FILE.png is missing");
    return {};
}

ToolResult PanelRun::setUp(const QStringList &arguments, bool withOutput, QStringView usage, RouteEntry entry)
{
    const QString problem = parse(arguments, withOutput, m_options);
    if (!problem.isEmpty())
        return ToolResult::failure(problem + u"; usage: " + usage);
    const Options &options = m_options;
    Simulator &simulator = *m_simulator;
    if (!options.settingsFile.isEmpty()) {
        // The simulator takes a missing file for a first run; the tool was asked for this one.
        QString error;
        // The bytes read are dropped: this only makes a missing, unreadable or oversized file an
        // error before the simulator is pointed at it.
        if (!readInputFile(options.settingsFile, 2 * 1024 * 1024, QStringLiteral("2 MiB"), &error))
            return ToolResult::failure(error);
        simulator.useSettingsFile(SettingsFilePlace::at(options.settingsFile));
    }
    simulator.start();
    // Any message caught during start ends the run, with its line breaks turned into spaces. Past
    // this point the message is empty, so text found after setRoute is not left over from the
    // start.
    if (!m_messages->message.isEmpty())
        return ToolResult::failure(options.settingsFile + u": "
                                   + QString(m_messages->message).replace(u"\r\n"_s, u" "_s));
    CurrentSettings &settings = simulator.settings();
    // A copy is changed and set back after start, so the folder from the command line replaces the
    // one start-up left in the settings.
    ProgramSettings given = settings.value();
    given.folders.fares = options.fareFolder;
    settings.set(given);

    // The settings' late-night fares, which the start-up gave the console, stay unless the tool
    // turns them on.
    OperationPanel &console = simulator.operationPanel();
    const bool lateNight = options.lateNight || console.routeSession().lateNight();
    RouteSession &session = entry == RouteEntry::Console ? console.routeSession() : *m_panelSession;
    // Late-night fares are settled before setRoute on both paths. The console gets them along with
    // the typed route, the panel's session directly.
    if (entry == RouteEntry::Console)
        console.showTypedRoute(options.route, options.section, lateNight);
    else
        session.setLateNight(lateNight);
    // A route that cannot be set is a refusal carrying the session's own message, unlike the
    // failures for bad arguments and files.
    if (!session.setRoute(options.route, options.section, QDate::currentDate()))
        return ToolResult::refused(m_messages->message);

    const RouteData &route = simulator.route();
    if (options.stop) {
        if (*options.stop > route.StopCount)
            return ToolResult::failure(QStringLiteral("--stop %1 is beyond the route's %2 stops")
                                           .arg(*options.stop)
                                           .arg(route.StopCount));
        // CurrentStop counts from 0 and --stop from 1, so "--stop 3" steps until CurrentStop is 2.
        // Stepping works from wherever setRoute left the position, forward or back, and goes
        // through the session rather than writing CurrentStop.
        while (route.CurrentStop + 1 < *options.stop)
            session.step(Step::Forward);
        while (route.CurrentStop + 1 > *options.stop)
            session.step(Step::Back);
    }
    return {};
}
