/*
 * Turns a list of stops, with either a trip's times or fixed spacings, into a queue of timed
 * events and moves the ride's state on as they are taken. make checks the setup, works out
 * arrivals, departures, announcement entries and passenger requests by stop, and lets plan fill
 * m_pending. Those values stay as planned; lateness is a delay that plan adds to them, so stepTo
 * can rebuild the queue from another stop.
 */
#include "ride/ride.h"

#include <algorithm>
#include <random>

namespace {

constexpr qint64 MsPerSecond = 1000;

// Where the feed leaves a stop between timed ones without a time, the bus passes it at an even
// share of the time between them.
std::vector<qint64> timesOf(const TripTimetable::Trip &trip, bool departures)
{
    const size_t count = trip.calls.size();
    std::vector<qint64> known(count, -1);
    for (size_t i = 0; i < count; ++i) {
        const TripTimetable::Call &call = trip.calls[i];
        // The other of the two times stands in for a missing one, so a stop stays negative here
        // only when it has neither.
        const qint32 first = departures ? call.departure : call.arrival;
        const qint32 second = departures ? call.arrival : call.departure;
        known[i] = first >= 0 ? first : second;
    }
    std::vector<qint64> times(count);
    size_t before = 0;
    for (size_t i = 0; i < count; ++i) {
        if (known[i] >= 0) {
            times[i] = known[i] * MsPerSecond;
            before = i;
            continue;
        }
        size_t after = i + 1;
        while (after < count && known[after] < 0)
            ++after;
        // before stays at the last timed stop through a run of untimed ones. With 600 s at stop 0
        // and 690 s at stop 3, stop 1 gets 600000 + 90000 * 1 / 3 = 630000 ms and stop 2 gets
        // 660000. With no timed stop after them, the rest keep the last known time.
        const qint64 from = known[before] * MsPerSecond;
        const qint64 to = after < count ? known[after] * MsPerSecond : from;
        const qint64 span = static_cast<qint64>(after - before);
        times[i] = from + (to - from) * static_cast<qint64>(i - before) / span;
    }
    return times;
}

} // namespace

std::optional<Ride> Ride::make(Setup setup, QString *error)
{
    const size_t count = setup.stops.size();
    if (count < 2) {
        *error = u"a ride needs two stops; the route has " + QString::number(count);
        return std::nullopt;
    }
    // Times are matched to stops by index alone, so the counts must agree.
    if (setup.trip && setup.trip->calls.size() != count) {
        *error = u"trip \"" + setup.trip->id + u"\" has " + QString::number(setup.trip->calls.size())
            + u" stops; the route has " + QString::number(count);
        return std::nullopt;
    }
    Ride ride;
    ride.m_stops = std::move(setup.stops);
    ride.m_wording = std::move(setup.wording);
    ride.m_announcements = std::move(setup.announcements);
    ride.m_startTime = setup.startTime;
    ride.m_approachMs = std::max(0, setup.timing.approachSeconds) * MsPerSecond;
    ride.m_timetabled = setup.trip != nullptr;
    if (setup.trip) {
        ride.m_arrivals = timesOf(*setup.trip, false);
        ride.m_departures = timesOf(*setup.trip, true);
    } else {
        // Leaving at 0 s with 90 s between stops and 20 s of dwell, the bus stands at stop 1 from
        // 90 to 110 s and reaches stop 2 at 200 s. Negative settings count as 0.
        const qint64 between = std::max(0, setup.timing.secondsBetweenStops) * MsPerSecond;
        const qint64 dwell = std::max(0, setup.timing.dwellSeconds) * MsPerSecond;
        ride.m_arrivals.push_back(setup.startTime);
        ride.m_departures.push_back(setup.startTime);
        for (size_t i = 1; i < count; ++i) {
            ride.m_arrivals.push_back(ride.m_departures.back() + between);
            ride.m_departures.push_back(ride.m_arrivals.back() + dwell);
        }
    }

    // Each departure says what "送り" would reach: the entries up to the next one that moves
    // the stop, as the file's flags group them.
    size_t entry = 0;
    // entry runs on across departures. Flags 0, 1, 1 give departure 0 the entries 1 and 2 and
    // departure 1 the entry 3; later departures get an empty list, and plan leaves them the text
    // of m_wording.
    for (size_t departure = 0; departure + 1 < count; ++departure) {
        std::vector<int> entries;
        while (entry < ride.m_announcements.size()) {
            entries.push_back(static_cast<int>(entry) + 1);
            if (ride.m_announcements[entry++].AdvanceFlag == 1)
                break;
        }
        ride.m_departureEntries.push_back(std::move(entries));
    }

    // Two draws for every stop whatever the probability, so that a seed gives the same
    // passengers at every probability.
    std::mt19937 random(setup.passengers.seed);
    // A 32-bit draw divided by 2^32 is at least 0 and below 1, so probability 0 gives no request
    // and 1 gives one at each stop between the ends.
    const auto fraction = [&random] { return static_cast<double>(random()) / 4294967296.0; };
    for (size_t stop = 0; stop < count; ++stop) {
        const double asks = fraction();
        const double when = fraction();
        const bool between = stop >= 1 && stop + 1 < count;
        ride.m_passengerRequests.push_back(
            between && asks < setup.passengers.stopRequestProbability ? std::optional(when) : std::nullopt);
    }

    // A clock that starts after the first departure makes the whole trip late: 28800 s planned and
    // 29100 s started give a delay of 300000 ms. plan reads the members set above, so it comes
    // last.
    ride.plan(0, std::max<qint64>(0, setup.startTime - ride.m_departures.front()), setup.startTime);
    return ride;
}

std::optional<qint64> Ride::nextEventTime() const
{
    if (m_pending.empty())
        return std::nullopt;
    return m_pending.front().time;
}

std::vector<qint64> Ride::dueArrivals() const
{
    std::vector<qint64> due(m_stops.size(), -1);
    for (const RideEvent &event : m_pending) {
        if (event.kind == RideEvent::Kind::Arrival || event.kind == RideEvent::Kind::LastStop)
            due[static_cast<size_t>(event.stop)] = event.time;
    }
    return due;
}

std::vector<RideEvent> Ride::takeEventsUntil(qint64 time)
{
    std::vector<RideEvent> taken;
    while (!m_pending.empty() && m_pending.front().time <= time) {
        RideEvent event = std::move(m_pending.front());
        m_pending.pop_front();
        switch (event.kind) {
        case RideEvent::Kind::Departure:
            m_shownStop = event.stop + 1;
            m_nextArrival = event.stop + 1;
            break;
        case RideEvent::Kind::Approach: break;
        case RideEvent::Kind::StopRequest:
            // A second request while the lamp is lit leaves the queue but is not returned, so the
            // caller sees one until the next arrival.
            if (m_stopRequested)
                continue;
            m_stopRequested = true;
            break;
        case RideEvent::Kind::Arrival:
        case RideEvent::Kind::LastStop:
            // The event takes the lamp's state before it is cleared; the other way round, arrivals
            // would report no request.
            event.stopRequested = m_stopRequested;
            m_stopRequested = false;
            m_shownStop = event.stop;
            m_nextArrival = event.stop + 1;
            break;
        case RideEvent::Kind::End: m_ended = true; break;
        }
        event.shownStop = m_shownStop;
        taken.push_back(std::move(event));
    }
    return taken;
}

std::vector<RideEvent> Ride::takeAll()
{
    return takeEventsUntil(std::numeric_limits<qint64>::max());
}

bool Ride::requestStop(qint64 time)
{
    if (m_ended || m_stopRequested || m_nextArrival >= static_cast<int>(m_stops.size()))
        return false;
    // A press still in the queue has not lit the lamp yet, so it is looked for here. A passenger's
    // pending request does not block the press; whichever comes second on the leg is dropped in
    // takeEventsUntil.
    const bool pressed = std::any_of(m_pending.begin(), m_pending.end(), [](const RideEvent &event) {
        return event.kind == RideEvent::Kind::StopRequest && !event.byPassenger;
    });
    if (pressed)
        return false;
    add(announced(RideEvent::Kind::StopRequest, m_nextArrival, RideWording::Kind::StopRequest, time));
    return true;
}

void Ride::stepTo(int stop, qint64 time)
{
    const int last = static_cast<int>(m_stops.size()) - 1;
    stop = std::clamp(stop, 0, last);
    m_stopRequested = false;
    m_ended = false;
    m_shownStop = stop;
    m_nextArrival = std::max(stop, 1);
    const size_t s = static_cast<size_t>(stop);
    // A step at 1000 s to a stop planned for 1200 s, over a leg of 90 s, is due at 1090 s. That is
    // 110 s early: fixed times all move by -110 s, while a trip keeps a delay of 0.
    const qint64 due = stop == 0 ? time : time + m_arrivals[s] - m_departures[s - 1];
    const qint64 planned = stop == 0 ? m_departures[0] : m_arrivals[s];
    // A timetabled bus that is early waits for its times; on fixed times there are none to keep.
    plan(stop, m_timetabled ? std::max<qint64>(0, due - planned) : due - planned, time);
}

void Ride::plan(int stop, qint64 delay, qint64 notBefore)
{
    // A button request not yet taken is lost when the queue is rebuilt, while passengers' requests
    // come back at the same point of their leg.
    m_pending.clear();
    const int last = static_cast<int>(m_stops.size()) - 1;
    const auto leg = [&](int to) {
        const size_t t = static_cast<size_t>(to);
        const qint64 leaves = m_departures[t - 1] + delay;
        const qint64 arrives = m_arrivals[t] + delay;
        // With 30 s of notice, a leg of 30 s gets no approach, and one of 31 s gets it 1 s after
        // leaving.
        if (m_approachMs > 0 && arrives - m_approachMs > leaves)
            add(announced(RideEvent::Kind::Approach, to, RideWording::Kind::Approaching,
                          arrives - m_approachMs));
        if (const std::optional<double> when = m_passengerRequests[t]) {
            RideEvent request = announced(RideEvent::Kind::StopRequest, to, RideWording::Kind::StopRequest,
                                          leaves + static_cast<qint64>(*when * static_cast<double>(arrives - leaves)));
            request.byPassenger = true;
            add(std::move(request));
        }
        if (to == last) {
            add(announced(RideEvent::Kind::LastStop, to, RideWording::Kind::LastStop, arrives));
            RideEvent end;
            end.kind = RideEvent::Kind::End;
            end.time = arrives;
            end.stop = to;
            add(std::move(end));
        } else {
            RideEvent arrival;
            arrival.kind = RideEvent::Kind::Arrival;
            arrival.time = arrives;
            arrival.stop = to;
            add(std::move(arrival));
        }
    };
    // leg reads the departure of the stop before, which stop 0 does not have.
    if (stop > 0)
        leg(stop);
    for (int from = stop; from < last; ++from) {
        const size_t f = static_cast<size_t>(from);
        // The wording names the stop ahead, but the event belongs to the stop being left, so stop
        // is set back afterwards. Texts of the announcement file replace the Japanese alone; the
        // English line stays.
        RideEvent departure = announced(RideEvent::Kind::Departure, from + 1, RideWording::Kind::Next,
                                        m_departures[f] + delay);
        departure.stop = from;
        departure.announcementEntries = m_departureEntries[f];
        if (!departure.announcementEntries.empty()) {
            departure.japanese.clear();
            for (const int entry : departure.announcementEntries)
                departure.japanese.append(m_announcements[static_cast<size_t>(entry - 1)].Text);
        }
        add(std::move(departure));
        leg(from + 1);
    }
    std::erase_if(m_pending, [notBefore](const RideEvent &event) { return event.time < notBefore; });
}

void Ride::add(RideEvent event)
{
    // An event goes behind those of equal time. That keeps LastStop before End, and with a dwell
    // of 0 the arrival before the departure.
    const auto place = std::upper_bound(m_pending.begin(), m_pending.end(), event.time,
                                        [](qint64 time, const RideEvent &e) { return time < e.time; });
    m_pending.insert(place, std::move(event));
}

RideEvent Ride::announced(RideEvent::Kind kind, int stop, RideWording::Kind wordingKind, qint64 time) const
{
    RideEvent event;
    event.kind = kind;
    event.time = time;
    event.stop = stop;
    const RideStop &named = m_stops[static_cast<size_t>(stop)];
    if (const QString japanese = m_wording.japanese(wordingKind, named); !japanese.isEmpty())
        event.japanese.append(japanese);
    event.english = m_wording.english(wordingKind, named);
    return event;
}
