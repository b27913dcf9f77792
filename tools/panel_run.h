#pragma once

#include "controls/scroll_clock.h"
#include "fare/display_state.h"
#include "fare/route_data.h"
#include "main_window/panel_window.h"
#include "main_window/start_up_host.h"
#include "resource_library/qt_pickers.h"
#include "session/route_session.h"
#include "session/route_session_host.h"
#include "settings/current_settings.h"
#include "settings/program_settings.h"
#include "settings_file/settings_file_place.h"
#include "sound/silent_commands.h"
#include "sound/sound_player.h"
#include "tools/tool_result.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class CommandLine;
class OptionsDialog;
class QWidget;

// The console the console's picture puts around the panel; the other pictures and the cells
// have none.
class PanelRunConsole
{
public:
    virtual ~PanelRunConsole() = default;
    virtual QWidget &window() = 0;
    virtual RouteSession &routeSession() = 0;
    // The route and section as typed on its keypad, its late-night check as given.
    virtual void showTypedRoute(const QString &route, const QString &section, bool lateNight) = 0;
    virtual void showSettings(const ProgramSettings::Console &settings) = 0;
};

// The fare panel offscreen, silent and without the lamp test's pause, with the settings and a
// route set by a route session as "リセット" of the keypad frame sets it: the parts the program
// starts with, put together as its start-up puts them. Shared by "cells" and "render".
class PanelRun : private StartUpHost
{
public:
    // Made where the program's start-up makes its console; the console then sets the route.
    using ConsoleMaker = std::function<std::unique_ptr<PanelRunConsole>(PanelRun &run)>;

    struct Options
    {
        QString fareFolder;
        QString route;
        QString section;
        std::optional<int> stop;  // 1-based
        bool lateNight = false;
        QString settingsFile;  // applied as the start-up applies it; never written
        bool labels = false;
        QString output;
        double scale = 1;
    };

    // Silent without sound commands; the strip's scroll on the frame timer without a clock.
    explicit PanelRun(CommandInterface *sound = nullptr, std::unique_ptr<ScrollClock> stripClock = nullptr);
    ~PanelRun() override;

    // The options of the route; withOutput adds "-o FILE.png" and "--scale N", otherwise
    // "--labels".
    static void addOptions(CommandLine &line, bool withOutput);
    // Takes the options from the arguments read, sets the route and steps to the stop; a
    // failed result holds the refusal or the error, a misuse for an option's value.
    ToolResult setUp(const CommandLine &line, bool withOutput, const ConsoleMaker &makeConsole = {});
    // The same with the options read already; the output and scale are not used.
    ToolResult setUp(const Options &options, const ConsoleMaker &makeConsole = {});
    const Options &options() const { return m_options; }

    PanelWindow &panel() { return m_panel; }
    CurrentSettings &settings() { return m_settings; }
    RouteData &route() { return m_route; }
    RouteSession &routeSession() { return m_console ? m_console->routeSession() : m_session; }
    SoundPlayer &sound() { return m_sound; }
    // What the route session shows, the console's when there is one.
    const DisplayState &displayState();
    // The console made by setUp's maker, if any.
    PanelRunConsole *console() { return m_console.get(); }
    // Made at the first call, as the options button makes it.
    OptionsDialog &optionsDialog();
    // A message the program would show in a box, kept for the tool to print: the last one counts.
    void keepMessage(const QString &text) { m_message = text; }

private:
    // The panel's pictures show no announcements, stepping buttons or ticket preview.
    class SessionHost : public RouteSessionHost
    {
    public:
        explicit SessionHost(PanelRun &run)
            : m_run(run)
        {
        }

        void playRouteSetSound() override {}
        void loadAnnouncements(const QString &, const QString &) override {}
        void enableStepping() override {}
        void showMessage(const QString &text) override { m_run.keepMessage(text); }

    private:
        PanelRun &m_run;
    };

    // Empty when the values are fine, else what is wrong.
    static QString readOptions(const CommandLine &line, bool withOutput, Options &options);

    void initPanelDefaults() override;
    void showOperationPanel() override;
    void moveOperationPanelToScreenBottomRight() override;
    void loadSettings() override;
    // The options' look and the backlight the console starts with.
    void applyPanelLook();
    void showBacklight();
    // The console's part of the settings file: on the console when there is one, else on the
    // panel's strip and session as the console's controls would pass it on.
    void showConsoleSettings(const ProgramSettings::Console &settings);

    SilentCommands m_silence;
    RouteData m_route;
    QtPickers m_pickers;
    PanelWindow m_panel;
    CurrentSettings m_settings;
    SoundPlayer m_sound;
    SessionHost m_sessionHost;
    RouteSession m_session;
    std::optional<SettingsFilePlace> m_settingsFile;
    ConsoleMaker m_makeConsole;
    std::unique_ptr<PanelRunConsole> m_console;
    std::unique_ptr<OptionsDialog> m_optionsDialog;
    // The settings' late-night fares, which the start-up gives the console.
    bool m_settingsLateNight = false;
    QString m_message;
    Options m_options;
};
