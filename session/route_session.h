#pragma once

#include "fare/display_state.h"
#include "fare/route_set.h"
#include "session/route_session_host.h"
#include "session/stepping.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class PanelDisplay;
class ProgramOptions;
class SoundPlayer;

// The set route on the panel, without a window of its own: "リセット", stepping and the stop
// display. What it shows is its display state, which the LCD follows.
class RouteSession : public QObject, private RouteSetPanel
{
    Q_OBJECT

public:
    // Everything given must outlive the session.
    RouteSession(PanelDisplay &panel, ProgramOptions &options, RouteData &route, SoundPlayer &sound,
                 RouteSessionHost &host, std::function<void(int milliseconds)> lampTestWait);

    // Runs the route set; false when the route could not be set, its message shown.
    bool setRoute(const RouteSetRequest &request);
    // The route set of a route and section as the user gives them, from the options' folders,
    // keeping the options' fixed date or today for the ticket preview.
    bool setRoute(const QString &routeText, const QString &sectionText, const QDate &today);
    // Shows stop position n (1..301) on the whole display; false when n lies outside. Its name
    // reaches the strip once the events waiting meanwhile have run, so that in a burst of
    // clicks only the last stop's name is drawn.
    bool showStop(int n) override;
    // The stop CurrentStop stands on, shown again.
    void showCurrentStop();
    // One stop back or forward with its sound, then the stop shown; nothing at the ends.
    void step(Step step);
    // The name of the last stop display, at once, if it has not reached the strip yet.
    void showPendingStripName();
    // "表示消去": the display dark until unblanked; the next stop display lights it again.
    void setBlanked(bool blanked);

    bool lateNight() const { return m_lateNight; }
    void setLateNight(bool on) { m_lateNight = on; }
    // The stop shown last, 0 before any.
    int shownStop() const { return m_shownStop; }
    // The date the ticket preview keeps from the last route set.
    const QString &previewDate() const { return m_previewDate; }
    const DisplayState &displayState() const { return m_state; }
    // The ride's part of the display state, none when no ride runs.
    void setRide(std::optional<DisplayState::RidePart> ride);

Q_SIGNALS:
    // A stop has just been written into the cells, before its name reaches the strip.
    void stopShown(int stop);
    // A stop was shown, the display blanked or its lamps tested.
    void displayChanged(const DisplayState &state);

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

    PanelDisplay &m_panel;
    ProgramOptions &m_options;
    RouteData &m_route;
    SoundPlayer &m_sound;
    RouteSessionHost &m_host;
    std::function<void(int milliseconds)> m_lampTestWait;

    bool m_lateNight = false;
    QString m_previewDate;
    int m_shownStop = 0;
    DisplayState m_state;
    // The route's names and ticket count are taken again at the next stop display.
    bool m_routeChanged = true;
    std::optional<QString> m_pendingStripName;
};
