/*
 * Runs one ride at a time and keeps the route display in step with it. prepare loads the route,
 * start builds a ride and a clock over it, and each event of the clock arrives in take, which
 * moves the display, has the host speak and publishes the new state. A stop chosen by hand goes
 * the other way, through followManualStep into the clock. Both sides share the route's
 * CurrentStop.
 */
#include "session/ride_session.h"

#include "announce/romanization.h"
#include "fare/route_data.h"
#include "ride/ride_guidance.h"
#include "session/route_session.h"

using Guidance = DisplayState::RidePart::Guidance;

RideSession::RideSession(RouteSession &display, RouteData &route, RideSessionHost &host, RideClock::TimeSource now)
    : m_display(display)
    , m_route(route)
    , m_host(host)
    , m_now(now ? std::move(now) : RideClock::TimeSource(&DisplayState::RidePart::steadyNow))
{
}

RideSession::~RideSession() = default;

bool RideSession::prepare(const QString &fareFolder, const QString &routeNumber, const RideSettings &settings,
                          QString *error)
{
    // start gives the ride a pointer into the loaded timetable, so the ride ends before load
    // replaces it. If load fails, no route is left and start refuses.
    stop();
    m_settings = settings;
    const Romanization::LongVowels longVowels
        = settings.macrons ? Romanization::LongVowels::Macrons : Romanization::LongVowels::Plain;
    m_rideRoute = RideRoute::load(
        fareFolder, routeNumber,
        [longVowels](const QString &reading) { return Romanization::stopName(reading, longVowels); }, error);
    return m_rideRoute.has_value();
}

// Picks the earliest departure at or after the given second, the lower index on a tie. With
// departures at 07:00, 09:00 and 08:00, asking for 07:30 gives 2; asking for 09:30 finds none and
// gives 0. The result is -1 only when there are no trips, which start takes as a ride without a
// trip.
int RideSession::tripLeavingAfter(qint32 seconds) const
{
    if (!m_rideRoute || !m_rideRoute->timetable || m_rideRoute->timetable->trips.empty())
        return -1;
    const std::vector<TripTimetable::Trip> &trips = m_rideRoute->timetable->trips;
    int best = -1;
    for (size_t i = 0; i < trips.size(); ++i) {
        const qint32 leaves = trips[i].firstDeparture();
        if (leaves >= seconds && (best < 0 || leaves < trips[static_cast<size_t>(best)].firstDeparture()))
            best = static_cast<int>(i);
    }
    return best >= 0 ? best : 0;
}

bool RideSession::start(int trip, qint64 startTime, QString *error)
{
    stop();
    if (!m_rideRoute) {
        *error = QStringLiteral("no route is prepared to ride");
        return false;
    }
    Ride::Setup setup;
    setup.stops = m_rideRoute->stops;
    setup.announcements = m_rideRoute->announcements;
    setup.wording = m_rideRoute->wording;
    setup.startTime = startTime;
    // A negative trip keeps the caller's startTime. A trip replaces it with its own departure in
    // milliseconds: 07:05:00 is 25500 seconds, so 25500000.
    if (trip >= 0) {
        if (!m_rideRoute->timetable || trip >= static_cast<int>(m_rideRoute->timetable->trips.size())) {
            *error = u"the route has no trip " + QString::number(trip + 1);
            return false;
        }
        setup.trip = &m_rideRoute->timetable->trips[static_cast<size_t>(trip)];
        setup.startTime = qint64(setup.trip->firstDeparture()) * 1000;
    }
    // The retired clock was built on the ride that is replaced next, so it goes first.
    m_retiredClock.reset();
    m_ride = Ride::make(std::move(setup), error);
    if (!m_ride)
        return false;
    m_clock = std::make_unique<RideClock>(*m_ride, m_now);
    // The speed outlives a ride: one chosen earlier applies to the new clock.
    m_clock->setSpeed(m_speed);
    connect(m_clock.get(), &RideClock::rideEvent, this, &RideSession::take);
    // Guidance and first stop are set before the clock starts, so that its events build on them.
    m_guidance = Guidance::Next;
    showStopOfRide(0);
    m_clock->start();
    publish();
    return true;
}

void RideSession::stop()
{
    if (!m_clock)
        return;
    // The clock may be the one handing on the event that ends the ride: it is kept until the
    // next start, silent.
    m_clock->pause();
    m_clock->disconnect(this);
    // Leaves m_clock empty, so a second stop returns at once.
    m_retiredClock = std::move(m_clock);
    m_display.setRide(std::nullopt);
    Q_EMIT changed();
}

void RideSession::pause()
{
    if (!running())
        return;
    m_clock->pause();
    publish();
}

void RideSession::resume()
{
    if (!running())
        return;
    m_clock->resume();
    publish();
}

void RideSession::skipToNextEvent()
{
    if (!running())
        return;
    m_clock->skipToNextEvent();
    publish();
}

bool RideSession::setSpeed(int speed)
{
    if (std::find(RideClock::Speeds.begin(), RideClock::Speeds.end(), speed) == RideClock::Speeds.end())
        return false;
    m_speed = speed;
    if (m_clock)
        m_clock->setSpeed(speed);
    publish();
    return true;
}

bool RideSession::requestStop()
{
    if (!running() || !m_clock->requestStop())
        return false;
    publish();
    return true;
}

// Does nothing when display and ride already agree. The guidance is worked out after stepTo, from
// the request as the ride then has it.
void RideSession::followManualStep()
{
    if (!running() || m_route.CurrentStop == m_ride->shownStop())
        return;
    m_clock->stepTo(m_route.CurrentStop);
    m_guidance = m_ride->stopRequested() ? Guidance::StopRequested : Guidance::Next;
    publish();
}

void RideSession::take(const RideEvent &event)
{
    const QString english = m_settings.english ? event.english : QString();
    m_guidance = RideGuidance::after(m_guidance, event.kind);
    switch (event.kind) {
    // The display moves before the announcement is handed over.
    case RideEvent::Kind::Departure:
        showStopOfRide(event.shownStop);
        m_host.announce(event, english);
        break;
    case RideEvent::Kind::StopRequest:
        m_host.playStopRequestChime();
        m_host.announce(event, english);
        break;
    case RideEvent::Kind::Approach:
    case RideEvent::Kind::LastStop: m_host.announce(event, english); break;
    case RideEvent::Kind::Arrival:
    case RideEvent::Kind::End: break;
    }
    // stop has already cleared the ride from the display and emitted changed, so publish is passed
    // over.
    if (event.kind == RideEvent::Kind::End) {
        stop();
        Q_EMIT eventHappened(event);
        return;
    }
    publish();
    Q_EMIT eventHappened(event);
}

void RideSession::showStopOfRide(int stop)
{
    if (m_route.CurrentStop == stop)
        return;
    // One stop ahead is an ordinary step of the display; any other distance, such as going back to
    // stop 0 for a new ride, sets the stop directly and shows it.
    if (m_route.CurrentStop + 1 == stop) {
        m_display.step(Step::Forward);
        return;
    }
    m_route.CurrentStop = static_cast<qint16>(stop);
    m_display.showCurrentStop();
}

void RideSession::publish()
{
    if (!running()) {
        Q_EMIT changed();
        return;
    }
    DisplayState::RidePart part;
    part.guidance = m_guidance;
    // Read together with steadyTime to make a pair: the ride's time and the steady time at which
    // it held.
    part.simulatedTime = m_clock->simulatedTime();
    part.steadyTime = m_now();
    part.speed = m_clock->speed();
    part.paused = m_clock->paused();
    part.arrivals = m_ride->dueArrivals();
    m_display.setRide(part);
    Q_EMIT changed();
}
