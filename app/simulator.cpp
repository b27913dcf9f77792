/*
 * Builds the program's windows and services when they are first asked for and wires them to each
 * other. Accessors such as operationPanel() and lcdDisplay() create their object on the first call
 * and hand back the same one afterwards, so one accessor may pull in another. Changes made in the
 * main window and the console flow into m_currentSettings, which the options dialog, the LCD
 * window and the settings file share. Sound, voice and text analysis share one engines' module,
 * whose arrival after the first paint is dealt with in takeLoadedEngines(). loadSettings() has to
 * run before saveSettings() writes anything.
 */
#include "app/simulator.h"

#include "app/corner_placement.h"
#include "app/keyboard_return.h"
#include "app/on_screen_keeper.h"

#include "console/operation_panel.h"
#include "console/plugin_ticket_drawing.h"
#include "console/qt_message_box.h"
#include "app/first_paint_watch.h"
#include "engines/deferred_audio_backend.h"
#include "engines/deferred_speech_engine.h"
#include "gtfs_window/feed_opening.h"
#include "lcd_display/lcd_display_window.h"
#include "platform/blocking_wait.h"
#include "platform/executable_name.h"
#include "settings/options_dialog.h"
#include "settings/settings_persistence.h"
#include "sound/backend_commands.h"
#include "sound/sound_player.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimer>

#include <cstdio>

// The audio device and its commands exist only when nobody gave other commands.
struct Simulator::Sound
{
    // The engines come as a function, so a backend can ask for the module later than this
    // constructor runs.
    Sound(CommandInterface *given, const std::function<const EngineModule &()> &engines)
    {
        // With commands given, backend stays null, and start() and tellWhenNothingIsHeard() read
        // that as sound that is not the engines' concern.
        if (!given) {
            backend = std::make_unique<DeferredAudioBackend>(engines);
            commands = std::make_unique<BackendCommands>(*backend, &BlockingWait::until);
            given = commands.get();
        }
        player = std::make_unique<SoundPlayer>(*given, executableBaseName(),
                                               &BlockingWait::forMilliseconds);
    }

    // Each member is handed the one before it. Members are destroyed in reverse order, so the
    // player goes before the commands and the commands before the backend.
    std::unique_ptr<DeferredAudioBackend> backend;
    std::unique_ptr<BackendCommands> commands;
    std::unique_ptr<SoundPlayer> player;
};

// Off unless asked for (QT_LOGGING_RULES="unario.startup.info=true"): the moments of start-up
// that bench/voice_ready.sh times.
Q_LOGGING_CATEGORY(startUpLog, "unario.startup", QtWarningMsg)

namespace {

// The one line a quit on a signal leaves where the program was started.
void tellOnStandardError(const QString &settingsMessage)
{
    QString line = executableBaseName() + u": error: "
        + QCoreApplication::translate("Simulator", "the settings could not be saved: %1").arg(settingsMessage);
    // The pair goes first, so that "a\r\nb" becomes "a b" with one space; the two replacements
    // after it then deal with lone line ends.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(u'\n', u' ');
    line.replace(u'\r', u' ');
    std::fputs(QString(line + u'\n').toUtf8().constData(), stderr);
}

} // namespace

Simulator::Simulator(ConsoleServices services, CommandInterface *soundCommands)
    : m_services(std::move(services))
    , m_sound(std::make_unique<Sound>(soundCommands, [this]() -> const EngineModule & { return engineModule(); }))
{
    // From here on, each service the caller left empty gets the program's own; a given one is
    // kept.
    if (!m_services.lampTestWait)
        m_services.lampTestWait = &BlockingWait::forMilliseconds;
    if (!m_services.endProgram)
        m_services.endProgram = [] { QCoreApplication::exit(0); };
    // Read before the next step fills createSpeechEngine, after which it would no longer tell
    // whose voice it is.
    m_ownVoice = !m_services.createSpeechEngine;
    if (m_ownVoice)
        m_services.createSpeechEngine = [this]() -> std::unique_ptr<SpeechEngine> {
            // The readings live with the announcements, in the folder the options name when a
            // text is spoken.
            // Until the engines are loaded beside the windows the voice is taken to be there;
            // once they are, a voice that is not says so.
            if (m_engines && m_engines->isLoaded() && !(m_engines->engines() && m_engines->voiceReady()))
                return nullptr;
            // The engine gets functions, not values, so a changed announcement folder or a newly
            // set route counts at the next call without making the engine again.
            return std::make_unique<DeferredSpeechEngine>(
                [this]() -> const EngineModule & { return engineModule(); },
                [this]() -> QString {
                    return RouteSet::folderWithSeparator(m_currentSettings.announcementFolder()) + u"readings.csv";
                },
                [this] { return m_route.stopNames(); });
        };
    // Stricter than createSpeechEngine: while the module is still loading this answers false,
    // although an engine is already handed out.
    if (m_ownVoice)
        m_services.speechReady = [this] { return m_engines && m_engines->isLoaded() && m_engines->voiceReady(); };
    if (!m_services.drawTicket)
        m_services.drawTicket = &drawTicketThroughPlugin;
    if (!m_services.saveSettings)
        m_services.saveSettings = [this] { saveSettings(); };
    if (!m_services.savedSettingsFile)
        m_services.savedSettingsFile = [this] {
            // Saved first, so that the file holds the settings of this moment. The path is empty
            // when no settings file is in use or none exists at the write path.
            saveSettings();
            return m_settingsFile && QFileInfo::exists(m_settingsFile->writePath()) ? m_settingsFile->writePath() : QString();
        };
    if (m_services.lcdSettingsFile.isEmpty())
        m_services.lcdSettingsFile = LcdSettings::filePath();
    m_currentSettings.setEditor([this] { options().edit(); });
    QObject::connect(&m_panelWindow, &PanelWindow::cellSettingsChanged, &m_currentSettings,
                     [this](const std::array<DigitCellSetting, 60> &cells) {
                         // The whole panel record is copied and put back with one part changed, so
                         // new cells leave the window's place as it was, and a new place below
                         // leaves the cells.
                         ProgramSettings::Panel panel = m_currentSettings.value().panel;
                         panel.cells = cells;
                         m_currentSettings.setPanel(panel);
                     });
    QObject::connect(&m_panelWindow, &PanelWindow::placeChanged, &m_currentSettings, [this](const FormInfo &place) {
        ProgramSettings::Panel panel = m_currentSettings.value().panel;
        panel.place = {place.FormLeft, place.FormTop};
        m_currentSettings.setPanel(panel);
    });
    QObject::connect(&m_terminationSignals, &TerminationSignals::requested, [this] {
        // Set before quit(), so that a save made in the course of it reports a failure on standard
        // error instead of in a box.
        m_endingOnSignal = true;
        operationPanel().quit();
    });
}

// Defined here because the unique_ptr members need the full types to delete them, and the header
// only declares Sound, OptionsDialog and others.
Simulator::~Simulator() = default;

const EngineModule &Simulator::engineModule()
{
    // Creation on demand takes no lock, so the first call belongs on the window thread. m_engines
    // is declared before the sound and the windows and is therefore destroyed after them.
    if (!m_engines)
        m_engines = std::make_unique<const EngineModule>();
    return *m_engines;
}

void Simulator::loadEnginesAfterFirstPaint()
{
    // Loaded while the windows are first drawn, the module's 48 libraries held up the window
    // thread's own loading by a frame or more.
    auto *watch = new FirstPaintWatch(operationPanel());
    // Queued, so the work starts on a later turn of the event loop and not inside the signal that
    // reports the painting.
    QObject::connect(watch, &FirstPaintWatch::painted, &operationPanel(), [this] {
        qCInfo(startUpLog, "console painted");
        // A sound or the LCD window may have asked for the module already, and it may be there.
        const EngineModule &module = engineModule();
        // A connection made after loaded() was emitted would never be called, so a module that is
        // already there is taken at once.
        if (module.isLoaded())
            takeLoadedEngines();
        else
            QObject::connect(&module, &EngineModule::loaded, &m_panelWindow, [this] { takeLoadedEngines(); });
    }, Qt::QueuedConnection);
}

// Needs m_engines to be set; the callers have gone through engineModule() before.
void Simulator::takeLoadedEngines()
{
    const bool voice = m_engines->engines() && m_engines->voiceReady();
    qCInfo(startUpLog, voice ? "voice ready" : "no voice");
    if (!m_engines->engines())
        std::fputs(QString(executableBaseName() + u": error: " + m_engines->failure() + u'\n').toUtf8().constData(), stderr);
    // The console may have started on the assumption that a voice exists. With isLoaded() now
    // true, createSpeechEngine returns null for a missing voice, so an engine asked for from now
    // on shows the real state. A voice given by the caller is left alone.
    if (!voice && m_ownVoice && m_operationPanel && m_operationPanel->speechAvailable())
        m_operationPanel->restartSpeech();
    else if (voice && m_operationPanel)
        m_operationPanel->showSpeechState();
    tellWhenNothingIsHeard();
}

void Simulator::start()
{
    // The main window gets this object as its StartUpHost and can call back for the settings and
    // the console, so both may be in place when it returns.
    m_panelWindow.start(this);
    // The main window is shown last and would keep the keyboard; the console's keys work from
    // the start.
    operationPanel().activateWindow();
    if (!m_feedAtStart.isEmpty())
        feedOpening().open(m_feedAtStart);
    // When the caller supplied both sound and voice, nothing here waits for the module.
    if (m_sound->backend || m_ownVoice)
        loadEnginesAfterFirstPaint();
}

void Simulator::tellWhenNothingIsHeard()
{
    const AudioBackend *backend = m_sound->backend.get();
    if (!backend)
        return;
    // The device opens beside the windows once the engines are there; the window thread looks
    // now and then, never waits.
    auto *look = new QTimer(&m_panelWindow);
    // The timer is also the context object, so the connection ends with it. An empty answer means
    // not known yet, and the timer goes on: at 20 ms that is up to 50 looks a second until there
    // is a yes or a no.
    QObject::connect(look, &QTimer::timeout, look, [this, look, backend] {
        const std::optional<bool> found = backend->soundDeviceFound();
        if (!found)
            return;
        // Not a plain delete, because this runs inside the timer's own signal.
        look->deleteLater();
        if (*found)
            return;
        std::fputs(QString(executableBaseName() + u": "
                           + QCoreApplication::translate("Simulator",
                                                         "no sound device: sounds and announcements are not heard")
                           + u'\n')
                       .toUtf8()
                       .constData(),
                   stderr);
        operationPanel().showNoSoundDevice();
    });
    look->start(20);
}

int Simulator::run()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { start(); }, Qt::QueuedConnection);
    return QCoreApplication::exec();
}

OptionsDialog &Simulator::options()
{
    if (!m_options) {
        m_options = std::make_unique<OptionsDialog>(m_pickers, m_currentSettings);
        // The look is applied only when the dialog is accepted; closing it otherwise leaves the
        // console as it is.
        QObject::connect(m_options.get(), &QDialog::accepted, [this] { operationPanel().applyPanelLook(); });
    }
    return *m_options;
}

OperationPanel &Simulator::operationPanel()
{
    if (!m_operationPanel) {
        // Stored before the wiring below, so that a call to operationPanel() from there finds this
        // console and does not make a second one.
        m_operationPanel = std::make_unique<OperationPanel>(m_panelWindow, m_currentSettings, m_route,
                                                    *m_sound->player, m_services);
        m_panelWindow.setOperationPanel(m_operationPanel.get());
        new OnScreenKeeper(*m_operationPanel);
        new KeyboardReturn(*m_operationPanel);
        QObject::connect(&m_currentSettings, &CurrentSettings::ticketPluginChanged, m_operationPanel.get(),
                         &OperationPanel::showTicketPlugin);
        QObject::connect(m_operationPanel.get(), &OperationPanel::settingsChanged, &m_currentSettings,
                         &CurrentSettings::setConsole);
        // The signal was connected after the constructor ran, so what the console set up by then
        // is copied over once by hand.
        m_currentSettings.setConsole(m_operationPanel->settings());
        // The voice's analyser marks the readings to check, in the engines' module, beside the window.
        const EngineModule *module = &engineModule();
        // The function for the readings captures the module itself, because it may run on another
        // thread, where engineModule() with its unlocked creation has no place.
        m_feedOpening = new FeedOpening(
            *m_operationPanel, m_panelWindow, m_currentSettings, messageBox(), m_pickers,
            [this](const QString &route) { operationPanel().enterRoute(route); },
            [module](const QStringList &names, const std::vector<std::pair<QString, QString>> &readings) {
                // Without engines there are no doubts to report, and the list is empty.
                const Engines *engines = module->engines();
                return engines ? engines->readingDoubts(names, readings) : QStringList();
            });
        QObject::connect(m_operationPanel.get(), &OperationPanel::lcdDisplayRequested, m_operationPanel.get(),
                         [this] { lcdDisplay().open(); });
    }
    return *m_operationPanel;
}

FeedOpening &Simulator::feedOpening()
{
    // Called for its side effect: making the console also sets m_feedOpening.
    operationPanel();
    return *m_feedOpening;
}

LcdDisplayWindow &Simulator::lcdDisplay()
{
    if (!m_lcdDisplay) {
        // The analyser is the voice's, in the engines' module; the window asks it beside its thread.
        const EngineModule *module = &engineModule();
        // Makes the console first if need be, since the LCD window shows the state of the
        // console's route session.
        RouteSession &session = operationPanel().routeSession();
        m_lcdDisplay = std::make_unique<LcdDisplayWindow>(
            operationPanel(), session.displayState(), m_currentSettings,
            [module](const QStringList &texts, const QString &readingsPath) {
                const Engines *engines = module->engines();
                return engines ? engines->writtenKana(texts, readingsPath) : QStringList();
            });
        // The constructor was given the state of this moment; later ones arrive through this
        // signal.
        QObject::connect(&session, &RouteSession::displayChanged, m_lcdDisplay.get(), &LcdDisplayWindow::showDisplay);
        // One screen is twice as tall as two.
        new OnScreenKeeper(*m_lcdDisplay);
    }
    return *m_lcdDisplay;
}

void Simulator::initPanelDefaults()
{
    // A copy is changed and set as a whole, so the other settings keep their values.
    ProgramSettings firstRun = m_currentSettings.value();
    firstRun.ticketNumbers.shown = true;
    firstRun.ticketNumbers.colors = ProgramSettings::TicketNumbers::PanelModelColors;
    m_currentSettings.set(firstRun);
    m_panelWindow.useBuiltInPanelPictures();
    // Comes last, when the colours and the pictures it is to show are in place.
    operationPanel().applyPanelLook();
}

void Simulator::showOperationPanel()
{
    operationPanel().show();
    operationPanel().raise();
}

void Simulator::moveOperationPanelToScreenBottomRight()
{
    // The main window's screen counts, not the console's. geometry() is the full screen with any
    // task bar: on 1920 x 1080 the corner is that of all 1080 rows. Without a screen the console
    // stays where it is.
    const QScreen *screen = m_panelWindow.screen();
    if (!screen)
        return;
    placeInBottomRightCorner(operationPanel(), screen->geometry());
}

MessageBox &Simulator::messageBox()
{
    // The caller's box wins, and a box of our own is made only when there is none.
    if (m_services.messageBox)
        return *m_services.messageBox;
    if (!m_ownMessageBox)
        m_ownMessageBox = std::make_unique<QtMessageBox>();
    return *m_ownMessageBox;
}

void Simulator::showMessage(const QString &text)
{
    messageBox().ask(&m_panelWindow, text, QMessageBox::Ok, QMessageBox::NoIcon, QStringLiteral("ユナリオ"));
}

SettingsPersistence &Simulator::settingsPersistence()
{
    // Needs m_settingsFile to hold a value, which loadSettings() and saveSettings() check before
    // they call. The functions in the record refer to the console; m_settingsPersistence is
    // declared after it and so is destroyed first.
    if (!m_settingsPersistence) {
        OperationPanel &console = operationPanel();
        SettingsPersistence::Console record{
            &console, [&console](const ProgramSettings::Console &settings) { console.showSettings(settings); },
            [&console] { console.reapplyBacklight(); }, [&console] { console.applyPanelLook(); }};
        m_settingsPersistence = std::make_unique<SettingsPersistence>(
            m_currentSettings, m_panelWindow, std::move(record),
            [this](const QString &text) { showMessage(text); }, *m_settingsFile);
    }
    return *m_settingsPersistence;
}

void Simulator::loadSettings()
{
    if (m_settingsFile)
        settingsPersistence().loadIni();
    // Set after the reading, so a save asked for during loadIni() is skipped. It is set without a
    // settings file too.
    m_settingsRead = true;
}

void Simulator::saveSettings()
{
    if (!m_settingsFile || !m_settingsRead)
        return;
    // An empty text means the save succeeded.
    const QString failure = settingsPersistence().saveIni();
    if (failure.isEmpty())
        return;
    if (m_endingOnSignal)
        tellOnStandardError(failure);
    else
        showMessage(failure);
}
