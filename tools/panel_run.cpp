/*
 * Sets up a fare panel with no user at it and brings it to a given route and stop. setUp stores
 * the settings file and console maker, then starts the panel with this object as its start-up
 * host; the overrides below use both to fill in the defaults, the console and the settings. After
 * that setUp puts in the fare folder, sets the route and steps to the stop through whichever route
 * session is in charge. What would be a message box is kept in m_message, which setUp turns into a
 * failed result.
 */
#include "tools/panel_run.h"

#include "controls/stop_name_strip.h"
#include "main_window/backlight_error_text.h"
#include "main_window/backlight_picture.h"
#include "platform/executable_name.h"
#include "platform/input_file.h"
#include "platform/windows_color.h"
#include "settings/options_dialog.h"
#include "settings/settings_persistence.h"
#include "tools/command_line.h"

#include <QDate>

using namespace Qt::Literals::StringLiterals;

namespace {

// The console's backlight button chosen at its start.
constexpr int StartingBacklight = 0;

} // namespace

// Members are built in the order the class declares them, so the silent commands, route, panel,
// settings, sound and host exist before the session that is given them. Keep that order when
// adding a member.
PanelRun::PanelRun(CommandInterface *sound, std::unique_ptr<ScrollClock> stripClock)
    : m_panel(nullptr, std::move(stripClock))
    , m_sound(sound ? *sound : m_silence, executableBaseName(), [](int) {})
    , m_sessionHost(*this)
    , m_session(m_panel, m_settings, m_route, m_sound, m_sessionHost, [](int) {})
{
}

// Defaulted here and not in the header, where OptionsDialog is only declared: deleting it through
// its unique_ptr needs the whole type.
PanelRun::~PanelRun() = default;

const DisplayState &PanelRun::displayState()
{
    // A console brings a route session of its own, and m_session is then not the one that setUp
    // sets the route on.
    return m_console ? m_console->routeSession().displayState() : m_session.displayState();
}

OptionsDialog &PanelRun::optionsDialog()
{
    if (!m_optionsDialog)
        m_optionsDialog = std::make_unique<OptionsDialog>(m_pickers, m_settings);
    return *m_optionsDialog;
}

void PanelRun::initPanelDefaults()
{
    // The settings are changed as a copy and put back whole with set, as setUp does for the fare
    // folder.
    ProgramSettings firstRun = m_settings.value();
    firstRun.ticketNumbers.shown = true;
    firstRun.ticketNumbers.colors = ProgramSettings::TicketNumbers::PanelModelColors;
    m_settings.set(firstRun);
    m_panel.useBuiltInPanelPictures();
    // The maker runs with the ticket number defaults in place and before the look is applied.
    // Without a maker m_console stays null, and the run uses m_session.
    if (m_makeConsole)
        m_console = m_makeConsole(*this);
    applyPanelLook();
}

void PanelRun::showOperationPanel()
{
    if (!m_console)
        return;
    m_console->window().show();
    m_console->window().raise();
}

void PanelRun::moveOperationPanelToScreenBottomRight()
{
    // Where the console stands does not change its picture.
}

void PanelRun::loadSettings()
{
    // Set by setUp only when the options name a file; otherwise the defaults stand.
    if (!m_settingsFile)
        return;
    // The console is described by a window, which may be null, and callbacks, so a file's console
    // settings also reach a run that has no console.
    SettingsPersistence::Console console{m_console ? &m_console->window() : nullptr,
                                         [this](const ProgramSettings::Console &settings) {
                                             showConsoleSettings(settings);
                                         },
                                         [this] { showBacklight(); }, [this] { applyPanelLook(); }};
    SettingsPersistence(m_settings, m_panel, std::move(console), [this](const QString &text) { keepMessage(text); },
                        *m_settingsFile)
        .loadIni();
}

void PanelRun::applyPanelLook()
{
    m_panel.applyLook(m_settings.panelLook(StartingBacklight));
    showBacklight();
}

void PanelRun::showBacklight()
{
    const PanelPictureSource source = m_settings.panelPictureSource(StartingBacklight);
    // Only a picture chosen by the user is passed as a path. An error code does not stop the run
    // here; its text is kept as a message, which setUp checks after the start.
    const int errorCode = showBacklightPicture(m_panel, StartingBacklight,
                                               source.userPicture ? std::optional(source.path) : std::nullopt);
    if (errorCode != 0)
        keepMessage(backlightErrorText(errorCode));
    m_panel.setTicketNumberColor(fromWindowsColor(m_settings.ticketNumberColor(StartingBacklight)));
}

void PanelRun::showConsoleSettings(const ProgramSettings::Console &settings)
{
    // Kept with or without a console, since setUp needs it later to decide on late-night fares.
    m_settingsLateNight = settings.lateNight;
    if (m_console) {
        m_console->showSettings(settings);
        return;
    }
    // The console's scroll bars start at their slow, short ends and tell the strip both values
    // once either moves.
    using Console = ProgramSettings::Console;
    // With both values at these ends the strip keeps what it started with. If only the wait
    // differs, the speed is still passed on along with it.
    if (settings.scrollSpeed == Console::SlowestScrollSpeed && settings.scrollWait == Console::ShortestScrollWait)
        return;
    StopNameStrip *strip = m_panel.stopNameStrip();
    strip->setSpeed(static_cast<qint16>(settings.scrollSpeed));
    strip->setScrollStartWait(settings.scrollWait);
}

void PanelRun::addOptions(CommandLine &line, bool withOutput)
{
    // The options marked true at the end are the ones readOptions dereferences without a test.
    // Making one optional here needs a fallback there.
    line.addOption({{u"fare-folder"_s}, u"DIR"_s, QCoreApplication::translate("CommandLine", "the folder of the route's fare files"), true});
    line.addOption({{u"route"_s}, u"TEXT"_s, QCoreApplication::translate("CommandLine", "the route as typed after \"系統\""), true});
    line.addOption({{u"section"_s}, u"TEXT"_s, QCoreApplication::translate("CommandLine", "the section as typed after \"区間\""), true});
    line.addOption({{u"stop"_s}, u"P"_s, QCoreApplication::translate("CommandLine", "step to the stop at this position, from 1")});
    line.addOption({{u"late-night"_s}, {}, QCoreApplication::translate("CommandLine", "late-night fares, as \"深夜料金\" sets them")});
    line.addOption({{u"settings"_s}, u"FILE.in4"_s, QCoreApplication::translate("CommandLine", "apply a settings file first, as the start-up does")});
    // withOutput must be the same here and in readOptions, which asks for "o" and "scale" or for
    // "labels" accordingly.
    if (withOutput) {
        line.addOption({{u"o"_s}, u"FILE.png"_s, QCoreApplication::translate("CommandLine", "the picture to write"), true});
        line.addOption({{u"scale"_s}, u"N"_s, QCoreApplication::translate("CommandLine", "draw at N times the size, from 1 to 4")});
    } else {
        line.addOption({{u"labels"_s}, {}, QCoreApplication::translate("CommandLine", "print the ticket numbers instead of the fares")});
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
        // Refuses "0", "-2" and "x". The upper bound has to wait until setUp knows the route's
        // stops.
        if (!ok || *options.stop < 1)
            return QCoreApplication::translate("PanelRun", "--stop needs a stop position from 1, not \"%1\"").arg(*stop);
    }
    if (!withOutput) {
        options.labels = line.isSet(u"labels"_s);
        return {};
    }
    options.output = *line.value(u"o"_s);
    // An empty name, as from -o "", is treated as a missing option.
    if (options.output.isEmpty())
        return line.needs(u"o"_s);
    if (const std::optional<QString> scale = line.value(u"scale"_s)) {
        bool ok = false;
        options.scale = scale->toDouble(&ok);
        // Written so that NaN, which compares false with everything, is refused too.
        if (!ok || !(options.scale >= 1 && options.scale <= 4))
            return QCoreApplication::translate("PanelRun", "--scale needs a number from 1 to 4, not \"%1\"").arg(*scale);
    }
    return {};
}

ToolResult PanelRun::setUp(const CommandLine &line, bool withOutput, const ConsoleMaker &makeConsole)
{
    Options options;
    const QString problem = readOptions(line, withOutput, options);
    if (!problem.isEmpty())
        return line.misuse(problem);
    return setUp(options, makeConsole);
}

ToolResult PanelRun::setUp(const Options &given, const ConsoleMaker &makeConsole)
{
    // Kept whole, so that options() also gives the caller the labels, output and scale, which are
    // not used here.
    m_options = given;
    const Options &options = m_options;
    if (!options.settingsFile.isEmpty()) {
        // The program takes a missing file for a first run; the tool was asked for this one.
        QString error;
        // Only tests that the file can be read within 2 MiB; its bytes are dropped, and
        // loadSettings loads it during the start.
        if (!readInputFile(options.settingsFile, 2 * 1024 * 1024, QStringLiteral("2 MiB"), &error))
            return ToolResult::failure(error);
        m_settingsFile = SettingsFilePlace::at(options.settingsFile);
    }
    // The maker and the settings file must be in place before start, as initPanelDefaults and
    // loadSettings read them.
    m_makeConsole = makeConsole;
    m_panel.start(this);
    // The console's keys work from the start, as the program gives it the keyboard.
    if (m_console)
        m_console->window().activateWindow();
    // A message kept during the start ends the run, its line breaks made spaces so that it prints
    // on one line.
    if (!m_message.isEmpty())
        return ToolResult::failure(options.settingsFile + u": " + QString(m_message).replace(u"\r\n"_s, u" "_s));
    // Done after the start, so the folder asked for wins over one from the settings file.
    ProgramSettings settings = m_settings.value();
    settings.folders.fares = options.fareFolder;
    m_settings.set(settings);

    // The settings' late-night fares, which the start-up gave the console, stay unless the tool
    // turns them on.
    const bool lateNight = options.lateNight || m_settingsLateNight;
    // Late-night fares go to the console with the typed route or straight to the session, in both
    // cases before the route is set.
    RouteSession &session = routeSession();
    if (m_console)
        m_console->showTypedRoute(options.route, options.section, lateNight);
    else
        session.setLateNight(lateNight);
    if (!session.setRoute(options.route, options.section, QDate::currentDate()))
        return ToolResult::refused(m_message);

    const RouteData &route = m_route;
    if (options.stop) {
        if (*options.stop > route.StopCount)
            return ToolResult::failure(QCoreApplication::translate("PanelRun", "--stop %1 is beyond the route's %2 stops")
                                           .arg(*options.stop)
                                           .arg(route.StopCount));
        // CurrentStop counts from 0: for --stop 3 it goes from 0 to 2, where 2 + 1 is no longer
        // below 3. The second loop acts only if the route was set beyond the stop asked for. Both
        // loops watch m_route, so a console's session has to step this run's route too.
        while (route.CurrentStop + 1 < *options.stop)
            session.step(Step::Forward);
        while (route.CurrentStop + 1 > *options.stop)
            session.step(Step::Back);
    }
    // The picture is taken before the event loop would draw the name.
    session.showPendingStripName();
    return {};
}
