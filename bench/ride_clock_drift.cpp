// How far a ride's events come after their wall-clock time, on the real clock and timer:
// ride_clock_drift [SIMULATED_MINUTES [SPEED]], by default 10 simulated minutes at ×1. An event
// every 10 simulated seconds; prints the lag of the first and the last event, the largest lag,
// and how far the ride's simulated clock stands from the wall clock at the end.
#include "ride/ride_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int minutes = arguments.size() > 1 ? arguments[1].toInt() : 10;
    const int speed = arguments.size() > 2 ? arguments[2].toInt() : 1;
    Ride::Setup setup;
    const int stops = minutes * 6 + 1;
    for (int i = 0; i < stops; ++i)
        setup.stops.push_back({QString::number(i), {}, {}});
    setup.timing = {10, 0, 0};
    QString error;
    std::optional<Ride> ride = Ride::make(std::move(setup), &error);
    if (!ride) {
        std::fprintf(stderr, "error: %s\n", qPrintable(error));
        return 2;
    }
    QElapsedTimer wall;
    wall.start();
    RideClock clock(*ride);
    if (!clock.setSpeed(speed)) {
        std::fprintf(stderr, "error: speed %d is not offered\n", speed);
        return 2;
    }
    qint64 firstLag = -1;
    qint64 lastLag = 0;
    qint64 largestLag = 0;
    int events = 0;
    QObject::connect(&clock, &RideClock::rideEvent, [&](const RideEvent &event) {
        // Wall milliseconds since the start at which the event was due, and when it came.
        const double due = static_cast<double>(event.time) / speed;
        const qint64 lag = wall.nsecsElapsed() / 1000 - static_cast<qint64>(due * 1000);
        if (firstLag < 0)
            firstLag = lag;
        lastLag = lag;
        largestLag = std::max(largestLag, lag);
        ++events;
    });
    QObject::connect(&clock, &RideClock::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    clock.start();
    QCoreApplication::exec();
    const qint64 simulated = clock.simulatedTime();
    const double wallSimulated = static_cast<double>(wall.nsecsElapsed()) / 1e6 * speed;
    std::printf("%d events over %d simulated minutes at x%d (%.1f s of wall time)\n", events, minutes, speed,
                static_cast<double>(wall.elapsed()) / 1000);
    std::printf("lag of an event behind its wall time: first %.3f ms, last %.3f ms, largest %.3f ms\n",
                static_cast<double>(firstLag) / 1000, static_cast<double>(lastLag) / 1000,
                static_cast<double>(largestLag) / 1000);
    std::printf("ride clock at the end %lld ms, wall clock x speed %.1f ms\n", static_cast<long long>(simulated),
                wallSimulated);
    return 0;
}
