/*
 * Maps wall time to simulated time through one pair of anchors and passes the ride's due events on
 * as signals. While running, catchUp hands on what is due and schedule sets the timer for what
 * follows. While paused or stopped, m_anchorSimulated alone is the time, so a skip, step or
 * request then hands its events on up to that value without starting the timer.
 */
#include "ride/ride_clock.h"

#include <algorithm>
#include <chrono>

RideClock::RideClock(Ride &ride, TimeSource now, QObject *parent)
    : QObject(parent)
    , m_ride(ride)
    , m_now(std::move(now))
{
    if (!m_now) {
        m_now = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    }
    m_timer.setSingleShot(true);
    // A coarse timer may fire 5 % of its interval late; a ride's minutes would then drift.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RideClock::catchUp);
}

void RideClock::start()
{
    m_running = true;
    m_paused = false;
    m_anchorWall = m_now();
    m_anchorSimulated = m_ride.startTime();
    catchUp();
}

void RideClock::pause()
{
    if (!m_running || m_paused)
        return;
    // This must come before m_paused is set: simulatedTime returns the old anchor once paused, and
    // the time run since then would be lost.
    anchor();
    m_paused = true;
    m_timer.stop();
}

void RideClock::resume()
{
    if (!m_running || !m_paused)
        return;
    m_paused = false;
    // Only the wall anchor moves, so the length of the pause does not count.
    m_anchorWall = m_now();
    catchUp();
}

bool RideClock::setSpeed(int speed)
{
    if (std::find(Speeds.begin(), Speeds.end(), speed) == Speeds.end())
        return false;
    // The time so far is fixed at the old speed first; otherwise 10 s run at speed 1 would become
    // 600 s on a change to 60.
    anchor();
    m_speed = speed;
    if (m_running && !m_paused)
        schedule();
    return true;
}

qint64 RideClock::simulatedTime() const
{
    if (!m_running || m_paused)
        return m_anchorSimulated;
    return m_anchorSimulated + (m_now() - m_anchorWall) * m_speed;
}

void RideClock::skipToNextEvent()
{
    const std::optional<qint64> next = m_ride.nextEventTime();
    if (!m_running || !next)
        return;
    anchor();
    // An event already overdue must not turn the clock back.
    m_anchorSimulated = std::max(m_anchorSimulated, *next);
    if (m_paused)
        handOnUntil(m_anchorSimulated);
    else
        catchUp();
}

void RideClock::stepTo(int stop)
{
    if (!m_running)
        return;
    m_ride.stepTo(stop, simulatedTime());
    if (m_paused)
        handOnUntil(m_anchorSimulated);
    else
        catchUp();
}

bool RideClock::requestStop()
{
    if (!m_running || !m_ride.requestStop(simulatedTime()))
        return false;
    if (m_paused)
        handOnUntil(m_anchorSimulated);
    else
        catchUp();
    return true;
}

void RideClock::catchUp()
{
    if (!m_running || m_paused)
        return;
    handOnUntil(simulatedTime());
    if (m_running)
        schedule();
}

void RideClock::handOnUntil(qint64 time)
{
    // The ride has moved past all these events before the first signal, so a slot finds the state
    // of each moment in the event, not in the ride.
    for (const RideEvent &event : m_ride.takeEventsUntil(time))
        Q_EMIT rideEvent(event);
    if (!m_ride.ended())
        return;
    m_anchorSimulated = time;
    m_anchorWall = m_now();
    m_running = false;
    m_timer.stop();
    Q_EMIT ended();
}

void RideClock::anchor()
{
    m_anchorSimulated = simulatedTime();
    m_anchorWall = m_now();
}

void RideClock::schedule()
{
    const std::optional<qint64> next = m_ride.nextEventTime();
    if (!next) {
        m_timer.stop();
        return;
    }
    // The first wall millisecond at which the event is due.
    const qint64 simulatedAhead = std::max<qint64>(0, *next - m_anchorSimulated);
    // Rounded up: at speed 60, 100 ms ahead needs 2 ms of wall time, as 1 ms would reach only 60.
    const qint64 due = m_anchorWall + (simulatedAhead + m_speed - 1) / m_speed;
    const qint64 wait = std::max<qint64>(0, due - m_now());
    // A wait cut to the int range ends early; catchUp then finds nothing due and sets the timer
    // again.
    m_timer.start(static_cast<int>(std::min<qint64>(wait, std::numeric_limits<int>::max())));
}
