// How long the voice takes to read a 301-stop route's names once it is ready (the analyser's
// model made, the place table parsed): each name to kana as an announcement needs it, and the
// whole route with the doubts marked, as "unario-tool readings" and the import window give them.
// The names are real ones, taken in turn from the fixtures of every region. Median of 15 runs.
#include "announce/region_finder.h"
#include "announce/stop_reading_check.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int RouteStops = 301;
constexpr int Runs = 15;

QStringList routeNames()
{
    QStringList all;
    for (const char *region : {"akita", "okayama", "kurashiki", "kyoto", "fukui", "chiba"}) {
        QFile file(QStringLiteral(UNARIO_SOURCE_DIR "/bench/fixtures/stop_readings/") + QString::fromUtf8(region)
                   + QStringLiteral("_stops.csv"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
            all.append(line.section(u',', 0, 0));
    }
    QStringList names;
    // Every fifth name, round the regions, until the route has its stops.
    for (qsizetype i = 0; !all.isEmpty() && names.size() < RouteStops; i += 5)
        names.append(all.at(i % all.size()));
    return names;
}

double medianMilliseconds(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList names = routeNames();
    if (names.size() != RouteStops) {
        std::fprintf(stderr, "error: the fixtures hold too few names\n");
        return 2;
    }
    QElapsedTimer ready;
    ready.start();
    const PlaceNameReadings &places = PlaceNameReadings::builtIn();
    const int prefecture = RegionFinder(places).prefectureOf(names);
    const KanaReading reading(ReadingDictionary(), MecabDictionary::installed(), places, prefecture);
    if (!reading.hasAnalyser()) {
        std::fprintf(stderr, "error: %s\n", qPrintable(MecabDictionary::installed().missingMessage()));
        return 2;
    }
    std::printf("voice ready (place table, region, analyser): %.1f ms\n", ready.nsecsElapsed() / 1e6);

    std::vector<double> kana, region, checked;
    qsizetype characters = 0;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (const QString &name : names)
            characters += reading.toKana(name).size();
        kana.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        characters += RegionFinder(places).prefectureOf(names);
        region.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        characters += static_cast<qsizetype>(StopReadingCheck(names, ReadingDictionary()).lines().size());
        checked.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("%d names to kana: %.1f ms (goal: 50 ms)\n", RouteStops, medianMilliseconds(kana));
    std::printf("the route's region from its %d names: %.2f ms\n", RouteStops, medianMilliseconds(region));
    std::printf("%d names checked, doubts marked (two analysers made, each name read twice): %.1f ms\n",
                RouteStops, medianMilliseconds(checked));
    return characters > 0 ? 0 : 1;
}
