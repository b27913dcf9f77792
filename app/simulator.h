#pragma once

#include "console/console_services.h"
#include "engines/engine_module.h"
#include "fare/route_data.h"
#include "main_window/panel_window.h"
#include "main_window/start_up_host.h"
#include "platform/termination_signals.h"
#include "resource_library/qt_pickers.h"
#include "settings/current_settings.h"
#include "settings_file/settings_file_place.h"
#include "sound/command_interface.h"

#include <memory>
#include <optional>

class FeedOpening;
class LcdDisplayWindow;
class MessageBox;
class OperationPanel;
class OptionsDialog;
class QtMessageBox;
class SettingsPersistence;
class SoundPlayer;

// The whole program: the route, the windows and the services they share. The console is made
// at its first use during the main window's start-up, the options dialog at its first opening;
// both live as long as this.
class Simulator : public StartUpHost
{
public:
    // Without sound commands the program plays on the engines' audio (BackendCommands); the
    // engines' module is loaded once the windows are first drawn.
    explicit Simulator(ConsoleServices services = {}, CommandInterface *soundCommands = nullptr);
    ~Simulator() override;

    // The settings file the start-up reads and the quit writes; without one every start is a
    // first run and nothing is saved. Given before start().
    void useSettingsFile(const SettingsFilePlace &place) { m_settingsFile = place; }
    // A GTFS-JP feed whose import window opens once the windows are up. Given before start().
    void openFeedAtStart(const QString &path) { m_feedAtStart = path; }
    void start();
    // Starts inside the application's main loop and returns its exit code when the program
    // ends. Started before that loop, a quit during the start-up's messages would end only the
    // message's loop and leave the main loop running for ever.
    int run();

    PanelWindow &mainWindow() { return m_panelWindow; }
    // Made here at the first call.
    OptionsDialog &options();
    CurrentSettings &settings() { return m_currentSettings; }
    OperationPanel &operationPanel();
    // Made with the console.
    FeedOpening &feedOpening();
    // The LCD window, made when first asked for.
    LcdDisplayWindow &lcdDisplay();
    RouteData &route() { return m_route; }

    void initPanelDefaults() override;
    void showOperationPanel() override;
    void moveOperationPanelToScreenBottomRight() override;
    void loadSettings() override;
    void saveSettings();

private:
    struct Sound;

    const EngineModule &engineModule();
    void loadEnginesAfterFirstPaint();
    void takeLoadedEngines();
    SettingsPersistence &settingsPersistence();
    MessageBox &messageBox();
    void showMessage(const QString &text);
    // Once the audio device is open: on a machine without a sound device, one line on standard
    // error and a word on the console.
    void tellWhenNothingIsHeard();

    // Before the sound: the audio library leaves these signals alone once they have a handler.
    TerminationSignals m_terminationSignals;
    std::unique_ptr<const EngineModule> m_engines;
    // Whether the console's voice comes from the engines, not from the caller's services.
    bool m_ownVoice = false;
    RouteData m_route;
    QtPickers m_pickers;
    ConsoleServices m_services;
    std::unique_ptr<Sound> m_sound;
    PanelWindow m_panelWindow;
    CurrentSettings m_currentSettings;
    // Windows of their own, not children of the main window: disabling the main window
    // (the options button does) must leave them usable.
    std::unique_ptr<OptionsDialog> m_options;
    std::unique_ptr<OperationPanel> m_operationPanel;
    std::unique_ptr<LcdDisplayWindow> m_lcdDisplay;
    std::optional<SettingsFilePlace> m_settingsFile;
    FeedOpening *m_feedOpening = nullptr; // a child of the console
    QString m_feedAtStart;
    std::unique_ptr<QtMessageBox> m_ownMessageBox;
    std::unique_ptr<SettingsPersistence> m_settingsPersistence;
    // Until the start-up has read the settings, a save would put the defaults in their place.
    bool m_settingsRead = false;
    // A quit on a termination signal: nobody may be there to close a box.
    bool m_endingOnSignal = false;
};
