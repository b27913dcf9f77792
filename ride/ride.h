#pragma once

#include "announce/announcement_entry.h"
#include "ride/ride_event.h"
#include "ride/ride_stop.h"
#include "ride/ride_wording.h"
#include "ride/trip_timetable.h"

#include <QString>

#include <deque>
#include <optional>
#include <vector>

// A trip along a route's stops on a simulated time, without a clock of its own: it knows the
// events ahead and hands those that are due to whoever drives it (RideClock, or the tool all at
// once). Times are milliseconds after the service day's midnight.
class Ride
{
public:
    struct Timing
    {
        // Without a timetable: between a departure and the next arrival, and at each stop.
        int secondsBetweenStops = 90;
        int dwellSeconds = 20;
        // "まもなく" this long before each arrival; 0 for none, and none on a shorter leg.
        int approachSeconds = 30;
    };
    // A passenger who asks to get off at a stop, now and then: off at probability 0.
    struct Passengers
    {
        double stopRequestProbability = 0; // per stop, between the first and the last
        quint32 seed = 1;
    };
    struct Setup
    {
        std::vector<RideStop> stops;
        std::vector<AnnouncementEntry> announcements; // the route's announcement file
        RideWording wording;
        const TripTimetable::Trip *trip = nullptr; // none: the fixed timing
        Timing timing;
        Passengers passengers;
        // Without a trip the ride leaves its first stop at this time; with one, this is the
        // clock's start, and the first departure comes at the trip's time, not before.
        qint64 startTime = 0;
    };

    // No ride, and in *error why, for fewer than two stops or a trip of another length.
    static std::optional<Ride> make(Setup setup, QString *error);

    qint64 startTime() const { return m_startTime; }
    const std::vector<RideStop> &stops() const { return m_stops; }
    // The time of the next event, none once the ride has ended.
    std::optional<qint64> nextEventTime() const;
    // The next event as planned now, nullptr once the ride has ended.
    const RideEvent *nextEvent() const { return m_pending.empty() ? nullptr : &m_pending.front(); }
    // By stop: the time the bus is due there as planned now, -1 where it is not due any more.
    std::vector<qint64> dueArrivals() const;
    // The events due by time, in order, each with the ride moved on by it.
    std::vector<RideEvent> takeEventsUntil(qint64 time);
    // Every event to the end.
    std::vector<RideEvent> takeAll();

    // The stop request button at time: false when the lamp is lit already or the ride is over.
    bool requestStop(qint64 time);
    // A manual step to stop at time: the ride goes on as if it had just left the stop before
    // (or stands at the first stop). A trip of the timetable is late by what it takes to get
    // there and never early; on fixed times every later time moves with the step.
    void stepTo(int stop, qint64 time);

    int shownStop() const { return m_shownStop; }
    bool stopRequested() const { return m_stopRequested; }
    bool ended() const { return m_ended; }

private:
    Ride() = default;
    // The pending events from the leg into stop (from the first departure for stop 0), every
    // time late by delay, none before notBefore.
    void plan(int stop, qint64 delay, qint64 notBefore);
    void add(RideEvent event);
    RideEvent announced(RideEvent::Kind kind, int stop, RideWording::Kind wordingKind, qint64 time) const;

    std::vector<RideStop> m_stops;
    RideWording m_wording;
    std::vector<qint64> m_arrivals;   // by stop
    std::vector<qint64> m_departures; // by stop
    // Of each departure, from 0: the announcement file's entries that go with it.
    std::vector<std::vector<int>> m_departureEntries;
    std::vector<AnnouncementEntry> m_announcements;
    // Of each stop, the point of its leg at which a passenger asks to stop, if one does.
    std::vector<std::optional<double>> m_passengerRequests;
    bool m_timetabled = false;
    qint64 m_approachMs = 0;
    qint64 m_startTime = 0;

    std::deque<RideEvent> m_pending; // by time, then as planned
    int m_shownStop = 0;
    int m_nextArrival = 1; // the stop a request is for
    bool m_stopRequested = false;
    bool m_ended = false;
};
