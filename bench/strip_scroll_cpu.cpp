// The processor time a scrolling name costs: the real control, shown, scrolls a 16-cell name
// at the default speed for ten seconds on its frame timer. Target: at most 1 % of one core.
#include "controls/stop_name_strip.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;

    StopNameStrip strip;
    strip.show();
    strip.setScrollStartWait(0);
    strip.showName(QStringLiteral("市民病院前（東口）ﾊﾞｽﾀｰﾐﾅﾙ【降車専用】"));
    QCoreApplication::processEvents();

    int moves = 0;
    QObject::connect(&strip.strip(), &StripEngine::namePictureMoved, [&moves] { ++moves; });
    const double processorAtStart = processorSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &app, &QCoreApplication::quit);
    QApplication::exec();

    const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const double share = (processorSeconds() - processorAtStart) / wallSeconds * 100;
    std::printf("scrolled %.1f s, %d moves of Picture1 (%.1f px/s), processor %.2f %% of one core"
                " (target at most 1 %%)\n",
                wallSeconds, moves, moves / wallSeconds, share);
    return share <= 1 ? 0 : 1;
}
