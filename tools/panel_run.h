#pragma once

#include "tools/tool_result.h"

#include <QStringList>

#include <memory>
#include <optional>

class CommandLine;
class RouteSession;
class Simulator;
class SoundPlayer;

// The simulator offscreen, silent and without the lamp test's pause, with a route set by a
// route session as "リセット" of the keypad frame sets it. Shared by "cells" and "render". Its
// voice speaks nothing, so the console shows the announcements as a user who has one sees them.
class PanelRun
{
public:
    // Who sets the route: a route session of the tool's own on the panel, or, for the
    // console's picture, the console's session with the route typed on its keypad.
    enum class RouteEntry { Panel, Console };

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

    PanelRun();
    ~PanelRun();

    // The options of the route; withOutput adds "-o FILE.png" and "--scale N", otherwise
    // "--labels".
    static void addOptions(CommandLine &line, bool withOutput);
    // Takes the options from the arguments read, sets the route and steps to the stop; a
    // failed result holds the refusal or the error, a misuse for an option's value.
    ToolResult setUp(const CommandLine &line, bool withOutput, RouteEntry entry = RouteEntry::Panel);
    const Options &options() const { return m_options; }
    Simulator &simulator() { return *m_simulator; }

private:
    // Empty when the values are fine, else what is wrong.
    static QString readOptions(const CommandLine &line, bool withOutput, Options &options);

    class Silence;
    class MuteVoice;
    class MessageCatcher;
    class SessionHost;

    std::unique_ptr<Silence> m_silence;
    std::unique_ptr<MessageCatcher> m_messages;
    std::unique_ptr<Simulator> m_simulator;
    std::unique_ptr<SoundPlayer> m_sound;
    std::unique_ptr<SessionHost> m_sessionHost;
    std::unique_ptr<RouteSession> m_panelSession;
    Options m_options;
};
