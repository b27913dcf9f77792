// The window thread's longest stall, taken by a 1 ms timer that records the widest gap between
// its ticks, over the simulator's start-up, its first route set (route 305 of the samples, with
// its 3000 ms lamp test), ten steps forward and the events of a ride; then the resident memory.
// A stall over 16 ms is a frame lost.
//   usage: window_thread_probe FARE_FOLDER
#include "app/simulator.h"
#include "bench/gap_probe.h"
#include "console/operation_panel.h"
#include "session/ride_session.h"
#include "resource_library/system_faces.h"
#include "settings/current_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Runs the event loop while work queued on it runs, and some idle time after it.
void runOnLoop(const std::function<void()> &work, int idleMs)
{
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
        work();
        QTimer::singleShot(idleMs, &loop, &QEventLoop::quit);
    });
    loop.exec();
}

// One field of /proc/self/status in MiB: VmRSS, RssAnon, RssFile.
double statusMebibytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(field + ':')))
            return line.mid(field.size() + 1).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_thread_probe FARE_FOLDER\n");
        return 2;
    }
    installSystemFaceSubstitutions();
    GapProbe probe;

    QElapsedTimer startUp;
    startUp.start();
    Simulator simulator;
    simulator.start();
    const double startUpMs = static_cast<double>(startUp.nsecsElapsed()) / 1e6;
    probe.takeWorstMs();
    runOnLoop([] {}, 500);
    const double afterStartMs = probe.takeWorstMs();

    ProgramSettings samples = simulator.settings().value();
    samples.folders.fares = QString::fromLocal8Bit(argv[1]);
    simulator.settings().set(samples);
    runOnLoop([&] { simulator.operationPanel().setRoute(QStringLiteral("305"), QStringLiteral("1"), false); }, 200);
    const double routeSetMs = probe.takeWorstMs();
    if (simulator.route().StopCount == 0) {
        std::fprintf(stderr, "error: route 305 was not set from %s\n", argv[1]);
        return 1;
    }

    double worstStepMs = 0;
    for (int step = 0; step < 10; ++step) {
        runOnLoop([&] { simulator.operationPanel().stepStop(Step::Forward); }, 50);
        worstStepMs = std::max(worstStepMs, probe.takeWorstMs());
    }

    // A ride of the same route at fixed times, each of its events reached by a skip as the
    // console's "次へ" does: the departure's step, the announcement and the state sent out.
    RideSession &ride = simulator.operationPanel().rideSession();
    QString rideError;
    if (!ride.prepare(QString::fromLocal8Bit(argv[1]), QStringLiteral("305"), RideSettings(), &rideError)
        || !ride.start(-1, 0, &rideError)) {
        std::fprintf(stderr, "error: no ride of route 305: %s\n", qPrintable(rideError));
        return 1;
    }
    double worstEventMs = 0;
    int events = 0;
    for (; events < 40 && ride.running(); ++events) {
        runOnLoop([&] { ride.skipToNextEvent(); }, 30);
        worstEventMs = std::max(worstEventMs, probe.takeWorstMs());
    }

    std::printf("start-up before the event loop (constructor and start): %.1f ms\n", startUpMs);
    std::printf("worst stall in the 500 ms after start-up: %.1f ms\n", afterStartMs);
    std::printf("worst stall in the first route set: %.1f ms\n", routeSetMs);
    std::printf("worst stall in 10 steps: %.1f ms\n", worstStepMs);
    std::printf("worst stall at %d events of a ride: %.1f ms\n", events, worstEventMs);
    std::printf("resident memory after the route set and 10 steps: %.1f MiB (%.1f MiB anonymous, %.1f MiB of files)\n",
                statusMebibytes("VmRSS"), statusMebibytes("RssAnon"), statusMebibytes("RssFile"));
    return 0;
}
