#pragma once

#include "tools/tool_result.h"

#include <QStringList>

#include <memory>
#include <optional>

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

    static constexpr QStringView CommonUsage =
        u"--fare-folder DIR --route TEXT --section TEXT [--stop P] [--late-night]"
        u" [--settings FILE.in4]";

    PanelRun();
    ~PanelRun();

    // Whether the argument takes the one after it as its value.
    static bool takesValue(QStringView argument, bool withOutput);
    // Reads the arguments, sets the route and steps to the stop; a failed result holds the
    // refusal or the error, with usage after an argument's error. withOutput takes
    // "-o FILE.png" and "--scale N", otherwise "--labels".
    ToolResult setUp(const QStringList &arguments, bool withOutput, QStringView usage,
                     RouteEntry entry = RouteEntry::Panel);
    const Options &options() const { return m_options; }
    Simulator &simulator() { return *m_simulator; }

private:
    // Empty when the arguments are fine, else what is wrong.
    static QString parse(const QStringList &arguments, bool withOutput, Options &options);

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
