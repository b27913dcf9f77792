#pragma once

#include "fare/display_state.h"
#include "ride/ride.h"
#include "ride/ride_clock.h"
#include "ride/ride_route.h"
#include "session/ride_session_host.h"
#include "session/ride_settings.h"

#include <QObject>

#include <memory>
#include <optional>

class RouteData;
class RouteSession;

// A ride of the set route on the console, without a window: its events move the route
// session's stop as "データ送り" does, speak through the host and put the ride's part into the
// display state, so that every view follows it. One timer on the next event, nothing between.
class RideSession : public QObject
{
    Q_OBJECT

public:
    // Everything given must outlive the session. Without a time source, the steady clock the
    // display state's ride part counts in.
    RideSession(RouteSession &display, RouteData &route, RideSessionHost &host, RideClock::TimeSource now = {});
    ~RideSession() override;

    // The set route's ride files from the fare folder, for the trips to choose from; false, with
    // *error why, when the route has none to ride.
    bool prepare(const QString &fareFolder, const QString &routeNumber, const RideSettings &settings,
                 QString *error);
    const RideRoute *route() const { return m_rideRoute ? &*m_rideRoute : nullptr; }
    // Of the prepared route's trips, the one that leaves first at or after the time (seconds after
    // midnight), else the first; -1 without a timetable.
    int tripLeavingAfter(qint32 seconds) const;

    // Starts the prepared route from its first stop: trip of its timetable (-1 for the fixed times,
    // leaving at startTime, milliseconds after midnight). False, with *error why, for no ride.
    bool start(int trip, qint64 startTime, QString *error);
    void stop();
    void pause();
    void resume();
    void skipToNextEvent();
    bool setSpeed(int speed);
    // The "降車ボタン": false when it changes nothing.
    bool requestStop();
    // After a manual step of the route session: the ride goes on from the stop it reached.
    void followManualStep();

    bool running() const { return m_clock && m_clock->running(); }
    bool paused() const { return m_clock && m_clock->paused(); }
    bool stopRequested() const { return m_ride && m_ride->stopRequested(); }
    int speed() const { return m_speed; }
    qint64 simulatedTime() const { return m_clock ? m_clock->simulatedTime() : 0; }
    // nullptr when no ride is running.
    const RideEvent *nextEvent() const { return running() ? m_ride->nextEvent() : nullptr; }
    const Ride *ride() const { return m_ride ? &*m_ride : nullptr; }

Q_SIGNALS:
    // After the display and the voice took it.
    void eventHappened(const RideEvent &event);
    // The ride started, stopped, ended, paused, sped or moved: the controls show it again.
    void changed();

private:
    void take(const RideEvent &event);
    void showStopOfRide(int stop);
    void publish();

    RouteSession &m_display;
    RouteData &m_route;
    RideSessionHost &m_host;
    RideClock::TimeSource m_now;
    RideSettings m_settings;
    std::optional<RideRoute> m_rideRoute;
    std::optional<Ride> m_ride;
    std::unique_ptr<RideClock> m_clock;
    std::unique_ptr<RideClock> m_retiredClock;
    int m_speed = 1;
    DisplayState::RidePart::Guidance m_guidance = DisplayState::RidePart::Guidance::Next;
};
