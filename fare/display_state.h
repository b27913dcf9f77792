#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class RouteData;

// A fare as the panels show it: doubled late at night, in 32 bits so that 32767 shows as 65534;
// -1, the shown zero fare, stays -1.
qint32 lateNightFare(qint32 fare, bool lateNight);

// What the fare displays show of the set route: the LED panel and the LCD screens both follow it.
struct DisplayState
{
    // A ride that runs itself, as the guidance screen shows it.
    struct RidePart
    {
        enum class Guidance { Next, Approaching, StopRequested };
        Guidance guidance = Guidance::Next;
        // The simulated time, milliseconds after the service day's midnight, as it stood at
        // steadyTime (milliseconds of the steady clock); it goes on at speed unless paused.
        qint64 simulatedTime = 0;
        qint64 steadyTime = 0;
        int speed = 1;
        bool paused = false;
        // By stop of the route, from 0: when the bus is due there, -1 for no more.
        std::vector<qint64> arrivals;

        qint64 simulatedTimeAt(qint64 steadyNow) const
        {
            return paused ? simulatedTime : simulatedTime + (steadyNow - steadyTime) * speed;
        }
        // Milliseconds of the steady clock the ride's times are anchored to.
        static qint64 steadyNow();
        bool operator==(const RidePart &) const = default;
    };

    // The most ticket numbers a route has: one per stop of the table.
    static constexpr int MaxTicketNumbers = 301;

    QString routeNumber;
    int shownStop = 0; // 1-based, 0 before any stop is shown or when it lies beyond the route
    bool lateNight = false;
    bool blanked = false;
    // Every segment lit while the route set tests the lamps.
    bool lampTest = false;
    // Ticket numbers 1 up to the highest ticket number of the route's stops (at most
    // MaxTicketNumbers).
    int ticketCount = 0;
    // Ticket number t's fare to the shown stop at index t - 1, as lateNightFare gives it; none
    // below the section and beyond the fare columns.
    std::vector<std::optional<qint32>> fares;
    QStringList stopNames; // the route's, in order
    std::optional<RidePart> ride; // none but while a ride runs

    // The shown stop's name, empty before any.
    QString shownName() const { return shownStop > 0 ? stopNames.at(shownStop - 1) : QString(); }

    // The route's number, names and ticket count, no stop shown.
    static DisplayState ofRoute(const RouteData &route);
    // Stop shownStop of the route this state was made of, with its fares.
    void showStop(const RouteData &route, int shownStop, bool lateNight);
    static DisplayState of(const RouteData &route, int shownStop, bool lateNight, bool blanked);
};
