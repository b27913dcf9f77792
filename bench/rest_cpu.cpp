// The processor time the simulator takes at rest: route 305 of the samples set, its lamp test
// over, the display still and no sound playing, for ten seconds; then as long again while a
// 16-cell name scrolls on the panel's strip. Every thread of the process counts, the sound
// device's too. Also the wake-ups, as the process's voluntary context switches.
//   usage: rest_cpu FARE_FOLDER [SECONDS]
#include "app/simulator.h"
#include "console/operation_panel.h"
#include "controls/stop_name_strip.h"
#include "resource_library/system_faces.h"
#include "settings/current_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

struct Usage
{
    double processorSeconds;
    long contextSwitches;
};

Usage usageNow()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_nvcsw};
}

// On a loop of its own: the application's quit would close the console, which asks first.
void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: rest_cpu FARE_FOLDER [SECONDS]\n");
        return 2;
    }
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;
    installSystemFaceSubstitutions();

    Simulator simulator;
    simulator.start();
    runFor(1000);
    ProgramSettings samples = simulator.settings().value();
    samples.folders.fares = QString::fromLocal8Bit(argv[1]);
    simulator.settings().set(samples);
    simulator.operationPanel().setRoute(QStringLiteral("305"), QStringLiteral("1"), false);
    if (simulator.route().StopCount == 0) {
        std::fprintf(stderr, "error: route 305 was not set from %s\n", argv[1]);
        return 1;
    }
    // The lamp test takes 3000 ms.
    runFor(4000);

    const auto measure = [seconds](const char *what) {
        const Usage atStart = usageNow();
        QElapsedTimer wall;
        wall.start();
        runFor(seconds * 1000);
        const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
        const Usage atEnd = usageNow();
        std::printf("%s for %.1f s: processor %.2f %% of one core, %.1f wake-ups a second\n", what, wallSeconds,
                    (atEnd.processorSeconds - atStart.processorSeconds) / wallSeconds * 100,
                    static_cast<double>(atEnd.contextSwitches - atStart.contextSwitches) / wallSeconds);
    };
    measure("at rest with a route set");

    StopNameStrip *strip = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!strip)
            strip = window->findChild<StopNameStrip *>();
    }
    if (!strip) {
        std::fprintf(stderr, "error: no stop-name strip on the panel\n");
        return 1;
    }
    strip->setScrollStartWait(0);
    strip->showName(QStringLiteral("市民病院前（東口）ﾊﾞｽﾀｰﾐﾅﾙ【降車専用】"));
    measure("while a name scrolls");
    return 0;
}
