// The time and the peak memory of `unario-tool gtfs list` on the feed of a large operator: 2,000,000
// stop_times rows (50 routes, both directions, 500 trips each of 40 stops, two patterns per
// direction), once as a zip and once as a folder. The tool runs as a child process, so its peak
// resident memory is its own.
//   usage: gtfs_list_bench [UNARIO_TOOL]
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

// Handed to the child, so the tool runs in this process's environment.
extern char **environ;

namespace {

constexpr int RouteCount = 50;
constexpr int TripsPerDirection = 500;
constexpr int StopsPerTrip = 40;
// Equals 50 routes of 40 stops, so each route has a stretch to itself.
constexpr int StopCount = 2000;
// 50 routes, 2 directions and 2 patterns make 200, the number of lines the tool must print.
constexpr int PatternCount = RouteCount * 2 * 2;

// Stop 7 becomes S0007; four digits are enough for all 2000 stops.
QByteArray stopId(int stop)
{
    return "S" + QByteArray::number(stop).rightJustified(4, '0');
}

// The stops of a route: its own stretch of the stop list; the second pattern leaves the tenth
// stop for one off the way.
QByteArray stopOf(int route, int direction, int pattern, int position)
{
    // Direction 1 runs the same stretch backwards: its position 0 is place 39.
    const int along = direction == 0 ? position : StopsPerTrip - 1 - position;
    // Tests the place on the stretch, not the position in the trip, so both directions swap the
    // same stop. Route 0 calls at S1501 instead of S0010. With these counts the substitute always
    // falls outside the route's own stretch, so no trip calls at a stop twice.
    if (pattern == 1 && along == 9)
        return stopId(1 + (route * 37 + 1500) % StopCount);
    return stopId(1 + (route * StopsPerTrip + along) % StopCount);
}

// Takes minutes after midnight: 300 gives 05:00:00. The latest time in this feed is 300 + 499 * 2
// + 39 * 2 = 1376, or 22:56:00, so no trip runs past midnight.
QByteArray clock(int minutes)
{
    return QByteArray::number(minutes / 60).rightJustified(2, '0') + ':'
        + QByteArray::number(minutes % 60).rightJustified(2, '0') + ":00";
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writeFeedFolder(const QString &folder)
{
    QByteArray stops = "stop_id,stop_name,stop_lat,stop_lon,zone_id,location_type,parent_station\n";
    for (int stop = 1; stop <= StopCount; ++stop) {
        // Adding the stop number to 100000 keeps six decimals without padding: stop 7 lies at
        // 35.100007. Each stop also gets a zone of its own.
        stops += stopId(stop) + ",第" + QByteArray::number(stop) + "停留所,35."
            + QByteArray::number(100000 + stop) + ",139." + QByteArray::number(200000 + stop) + ",Z"
            + QByteArray::number(stop) + ",0,\n";
    }
    QByteArray routes = "route_id,agency_id,route_short_name,route_long_name,route_type\n";
    QByteArray trips = "route_id,service_id,trip_id,trip_headsign,direction_id,shape_id\n";
    // By far the largest table, so it is written one trip at a time, while the small ones are
    // built up in memory.
    QFile stopTimes(folder + QStringLiteral("/stop_times.txt"));
    if (!stopTimes.open(QIODevice::WriteOnly))
        return false;
    stopTimes.write("trip_id,arrival_time,departure_time,stop_id,stop_sequence,pickup_type,drop_off_type\n");
    for (int route = 0; route < RouteCount; ++route) {
        const QByteArray routeId = "R" + QByteArray::number(route + 1).rightJustified(2, '0');
        routes += routeId + ",A," + QByteArray::number(route + 1) + ",第" + QByteArray::number(route + 1)
            + "系統,3\n";
        for (int direction = 0; direction < 2; ++direction) {
            for (int trip = 0; trip < TripsPerDirection; ++trip) {
                const QByteArray tripId = routeId + '_' + QByteArray::number(direction) + '_'
                    + QByteArray::number(trip + 1).rightJustified(4, '0');
                // Odd trips take the second pattern, so each direction has 250 trips of either.
                const int pattern = trip % 2;
                trips += routeId + ",平日," + tripId + ",," + QByteArray::number(direction) + ",\n";
                QByteArray rows;
                for (int position = 0; position < StopsPerTrip; ++position) {
                    // Trips leave two minutes apart and take two minutes per stop: trip 1 at
                    // position 3 gives 300 + 2 + 6 = 308, or 05:08:00.
                    const QByteArray time = clock(300 + trip * 2 + position * 2);
                    rows += tripId + ',' + time + ',' + time + ','
                        + stopOf(route, direction, pattern, position) + ','
                        + QByteArray::number(position + 1) + ",0,0\n";
                }
                if (stopTimes.write(rows) != rows.size())
                    return false;
            }
        }
    }
    // Must come before the zip is made, which reads this file by its path and would miss bytes
    // still in the buffer.
    stopTimes.close();
    return writeFile(folder + QStringLiteral("/agency.txt"),
                     "agency_id,agency_name,agency_url,agency_timezone\nA,大型バス,https://example.jp/,Asia/Tokyo\n")
        && writeFile(folder + QStringLiteral("/stops.txt"), stops)
        && writeFile(folder + QStringLiteral("/routes.txt"), routes)
        && writeFile(folder + QStringLiteral("/trips.txt"), trips);
}

// Packs the folder's files at the top level of the archive. libzip reads and compresses them only
// in zip_close, so the folder has to stay untouched until then, and the result of that call
// decides success.
bool writeFeedZip(const QString &folder, const QString &zipPath)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        zip_source_t *source = zip_source_file(
            archive, QFile::encodeName(folder + u'/' + name).constData(), 0, -1);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // A successful add hands the source to the archive; after a failed one it still
            // belongs to the caller and is freed here.
            if (source)
                zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

struct ListRun
{
    bool ok = false;
    double seconds = 0;
    double peakMebibytes = 0;
    qsizetype lines = 0;
};

// Runs the tool once and waits for it to end. If it can't be started or waited for, ok stays false
// and the figures stay 0.
ListRun runList(const QByteArray &tool, const QString &feed, const QString &outputPath)
{
    ListRun run;
    // Named variables, because the spawn call takes bare pointers into these bytes.
    const QByteArray feedPath = QFile::encodeName(feed);
    const QByteArray output = QFile::encodeName(outputPath);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output goes to a file, not a pipe, so the tool never waits for a reader and the parent can
    // simply block until it ends.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char *const arguments[] = {const_cast<char *>(tool.constData()), const_cast<char *>("gtfs"),
                               const_cast<char *>("list"), const_cast<char *>(feedPath.constData()),
                               nullptr};
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    // Returns an error number instead of setting errno, and doesn't search PATH, so the tool has
    // to be given as a path.
    const int spawned = posix_spawn(&child, tool.constData(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    struct rusage usage {};
    // Reports the usage of this child alone. RUSAGE_CHILDREN would give the largest child so far,
    // and the folder run could show the peak of the zip run.
    if (wait4(child, &status, 0, &usage) != child)
        return run;
    // Taken before the output is read back, so it covers the tool from its start to its exit and
    // nothing else.
    run.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    run.peakMebibytes = static_cast<double>(usage.ru_maxrss) / 1024; // kibibytes on Linux
    QFile listed(outputPath);
    // Counted whatever the exit status, so the error message can tell how far a failed run got.
    if (listed.open(QIODevice::ReadOnly))
        run.lines = listed.readAll().count('\n');
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray tool = argc > 1 ? QByteArray(argv[1]) : QByteArray(UNARIO_TOOL_PATH);
    const QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("feed"));
    const QString zip = dir.filePath(QStringLiteral("feed.zip"));
    if (!QDir().mkpath(folder) || !writeFeedFolder(folder) || !writeFeedZip(folder, zip)) {
        std::fprintf(stderr, "error: cannot write the feed in %s\n", qPrintable(dir.path()));
        return 1;
    }
    std::printf("feed: %d stop_times rows, %d trips, %d stops; stop_times.txt %.1f MiB, zip %.1f MiB\n",
                RouteCount * 2 * TripsPerDirection * StopsPerTrip, RouteCount * 2 * TripsPerDirection,
                StopCount, static_cast<double>(QFile(folder + QStringLiteral("/stop_times.txt")).size()) / 1048576,
                static_cast<double>(QFile(zip).size()) / 1048576);
    int failures = 0;
    // Both runs use the same output file; it is emptied at each start, so the second count holds
    // no lines of the first.
    for (const auto &[shape, feed] : {std::pair{"zip", zip}, std::pair{"folder", folder}}) {
        const ListRun run = runList(tool, feed, dir.filePath(QStringLiteral("listed.txt")));
        if (!run.ok || run.lines != PatternCount) {
            std::fprintf(stderr, "error: gtfs list of the %s failed or listed %lld patterns, not %d\n",
                         shape, static_cast<long long>(run.lines), PatternCount);
            ++failures;
            continue;
        }
        std::printf("gtfs list of the %s: %.2f s, peak resident memory %.1f MiB (target: under 4 s and 300 MB)\n",
                    shape, run.seconds, run.peakMebibytes);
    }
    return failures == 0 ? 0 : 1;
}
