#pragma once

#include "console/route_session_host.h"
#include "console/stepping.h"
#include "fare/route_set.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class PanelWindow;
class ProgramOptions;
class SoundPlayer;

// The set route on the panel, without a window of its own: "リセット", stepping and the stop
// display.
class RouteSession : private RouteSetPanel
{
public:
    // Everything given must outlive the session.
    RouteSession(PanelWindow &panel, ProgramOptions &options, RouteData &route, SoundPlayer &sound,
                 RouteSessionHost &host, std::function<void(int milliseconds)> lampTestWait);

    // Runs the route set; false when the route could not be set, its message shown.
    bool setRoute(const RouteSetRequest &request);
    // The route set of a route and section as the user gives them, from the options' folders,
    // keeping the options' fixed date or today for the ticket preview.
    bool setRoute(const QString &routeText, const QString &sectionText, const QDate &today);
    // Shows stop position n (1..301) on the whole display; false when n lies outside.
    bool showStop(int n) override;
    // The stop CurrentStop stands on, shown again.
    void showCurrentStop();
    // One stop back or forward with its sound, then the stop shown; nothing at the ends.
    void step(Step step);
    // The name of a stop display that let events run before it reached the strip.
    void showPendingStripName();

    bool lateNight() const { return m_lateNight; }
    void setLateNight(bool on) { m_lateNight = on; }
    // The stop shown last, 0 before any.
    int shownStop() const { return m_shownStop; }
    // The date the ticket preview keeps from the last route set.
    const QString &previewDate() const { return m_previewDate; }

private:
    void playRouteSetSound() override;
    void loadAnnouncements(const QString &folder, const QString &routeFileName) override;
    void showOnStrip(const QString &text) override;
    void lightAllCells() override;
    void pauseForLampTest(int milliseconds) override;
    void zeroAllCells() override;
    void enableStepping() override;
    void setPreviewDate(const QString &date) override;
    void showMessage(const QString &text) override;

    PanelWindow &m_panel;
    ProgramOptions &m_options;
    RouteData &m_route;
    SoundPlayer &m_sound;
    RouteSessionHost &m_host;
    std::function<void(int milliseconds)> m_lampTestWait;

    bool m_lateNight = false;
    QString m_previewDate;
    quint64 m_stopDisplays = 0;
    int m_shownStop = 0;
    std::optional<QString> m_pendingStripName;
};
