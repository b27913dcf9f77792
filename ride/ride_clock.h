#pragma once

#include "ride/ride.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <functional>

// Runs a ride on the wall clock at a speed: one timer set to the wall time of the next event
// alone, so that nothing wakes between events. The simulated time is reckoned from the wall
// time and simulated time of the last start, resume, speed change or skip, never by adding up
// timer intervals, so a late timer delays an event but never the ones after it.
class RideClock : public QObject
{
    Q_OBJECT

public:
    // Milliseconds of a monotonic clock.
    using TimeSource = std::function<qint64()>;
    static constexpr std::array<int, 6> Speeds{1, 2, 5, 10, 30, 60};

    // The ride must outlive the clock. Without a time source, the steady clock.
    explicit RideClock(Ride &ride, TimeSource now = {}, QObject *parent = nullptr);

    // The simulated clock starts at the ride's start time.
    void start();
    void pause();
    void resume();
    bool running() const { return m_running; }
    bool paused() const { return m_running && m_paused; }
    // False, with nothing changed, for a speed not in Speeds.
    bool setSpeed(int speed);
    int speed() const { return m_speed; }
    qint64 simulatedTime() const;

    // The simulated time jumps to the next event, which happens now.
    void skipToNextEvent();
    // A manual step during the ride (see Ride::stepTo), at the simulated time now.
    void stepTo(int stop);
    // The stop request button; false when it changes nothing.
    bool requestStop();

    // Hands on the events due by now and sets the timer for the next one. The timer calls it.
    void catchUp();
    const QTimer &timer() const { return m_timer; }

Q_SIGNALS:
    void rideEvent(const RideEvent &event);
    void ended();

private:
    void anchor();
    void schedule();
    // The ride's events up to the simulated time, and its end if it came.
    void handOnUntil(qint64 time);

    Ride &m_ride;
    TimeSource m_now;
    QTimer m_timer;
    int m_speed = 1;
    bool m_running = false;
    bool m_paused = false;
    qint64 m_anchorWall = 0;
    qint64 m_anchorSimulated = 0;
};
