// The window thread's worst stall, by a 1 ms timer, while the import window reads a generated
// feed of 2,000,000 stop_times rows (the city test feed's route 12 run by 90,910 trips of 22
// stops), then while the largest pattern is chosen and its three files are written; and the
// progress the window showed on the way.
//   usage: gtfs_window_stall
#include "bench/gap_probe.h"
#include "console/qt_message_box.h"
#include "gtfs_window/gtfs_import_window.h"
#include "resource_library/system_faces.h"
#include "tests/gtfs/gtfs_test_feed.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QThreadPool>

#include <cstdio>
#include <functional>
#include <set>

namespace {

// Not a multiple of 22: 90,909 full trips take 1,999,998 rows, and the two left over begin trip
// 90,910, which has only its first two stops.
constexpr int Rows = 2000000;
constexpr int StopsPerTrip = 22;

GtfsTestFeed largeFeed()
{
    // The generated rows are appended to the city feed's own trips and stop times, so its other
    // patterns stay available to the window.
    GtfsTestFeed feed = GtfsTestFeed::city();
    QByteArray &trips = feed.files[QStringLiteral("trips.txt")];
    QByteArray &stopTimes = feed.files[QStringLiteral("stop_times.txt")];
    // A generated row is 51 or 52 bytes long, by whether its sequence number has two or three
    // digits. Reserving for the longer one spares repeated copies of a text of about 100 MB.
    stopTimes.reserve(stopTimes.size() + qsizetype(Rows) * 52);
    for (int row = 0; row < Rows; ++row) {
        const QByteArray trip = "\"12_0_G" + QByteArray::number(row / StopsPerTrip).rightJustified(6, '0') + '"';
        const int stop = row % StopsPerTrip;
        // A trip gets its one trips.txt row at its first stop, before its stop times.
        if (stop == 0)
            trips += "\"R012\",\"平日\"," + trip + ",\"北部車庫\",\"0\"\r\n";
        // Trips start a minute apart from 05:00 and stops are two minutes apart. The remainder
        // starts again at 05:00 every 1000 trips, so the latest time is 1299 + 42 = 1341 minutes,
        // 22:21, and none passes midnight. Row 23 is trip 1, stop 1: 300 + 1 + 2 = 303, written
        // 05:03.
        const int minutes = 300 + row / StopsPerTrip % 1000 + stop * 2;
        const QByteArray time = '"' + QByteArray::number(minutes / 60).rightJustified(2, '0') + ':'
            + QByteArray::number(minutes % 60).rightJustified(2, '0') + ":00\"";
        stopTimes += trip + ',' + time + ',' + time + ",\"ST" + QByteArray::number(stop + 1).rightJustified(2, '0')
            + "_01\"," + QByteArray::number((stop + 1) * 10) + "\r\n";
    }
    return feed;
}

// Runs the event loop until the condition holds or the time is up.
bool runUntil(const std::function<bool()> &condition, int milliseconds)
{
    // The condition is tested before the time, so one that already holds returns true without
    // running any event. The time is looked at only between rounds of events, so a long handler
    // can overrun the limit.
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

void runFor(int milliseconds)
{
    // The condition never holds, so the wait always ends by time and its false result means
    // nothing here.
    runUntil([] { return false; }, milliseconds);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform when the application is made, so the default has to be set before
    // that. A platform given in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installSystemFaceSubstitutions();
    QTemporaryDir folder;
    const QString zip = folder.filePath(QStringLiteral("large.zip"));
    QElapsedTimer clock;
    clock.start();
    if (!largeFeed().writeZip(zip)) {
        std::fprintf(stderr, "error: cannot write the feed\n");
        return 1;
    }
    std::printf("feed of %d stop_times rows written in %.1f s\n", Rows, clock.nsecsElapsed() / 1e9);
    const QString fares = folder.filePath(QStringLiteral("fares"));
    QDir().mkpath(fares);

    QtMessageBox messages;
    // Each takeWorstMs below also resets the probe, so a figure covers only the time since the
    // previous call. Moving or adding a call shifts stalls from one printed line to another.
    GapProbe probe;
    runFor(500);
    std::printf("worst stall of the idle event loop, the machine's floor: %.1f ms\n", probe.takeWorstMs());

    // Started before the window is made, so the reading time printed later includes its
    // construction and first paint.
    clock.restart();
    GtfsImportWindow window(zip, fares, messages);
    const auto *progress = window.findChild<QProgressBar *>(QStringLiteral("loadProgress"));
    std::set<int> shown;
    double firstShownMs = 0;
    double readingMs = 0;
    QObject::connect(progress, &QProgressBar::valueChanged, [&](int value) {
        // The window's first paint comes before the first piece is told.
        if (shown.empty())
            firstShownMs = probe.takeWorstMs();
        // A set, so a value shown twice counts once. The insertion must follow the test above,
        // which knows the first value by the set being empty.
        shown.insert(value);
        if (value == progress->maximum())
            readingMs = probe.takeWorstMs();
    });
    window.show();
    if (!runUntil([&] { return window.choice() != nullptr; }, 120000)) {
        std::fprintf(stderr, "error: the feed was not read\n");
        return 1;
    }
    // Taken before the extra 100 ms below, which are there only for the stall figure.
    const double readSeconds = clock.nsecsElapsed() / 1e9;
    // Lets the work that follows the last progress value run, so that it falls into the next
    // figure.
    runFor(100);
    const double tableMs = probe.takeWorstMs();
    std::printf("read in %.2f s, %zu distinct progress values shown\n", readSeconds, shown.size());
    std::printf("worst stall showing the window: %.1f ms\n", firstShownMs);
    std::printf("worst stall while the feed was read, progress shown: %.1f ms\n", readingMs);
    std::printf("worst stall filling the pattern table and the first preview: %.1f ms\n", tableMs);

    // The largest pattern is the loop of 65 stops, by stage.
    auto *filter = window.findChild<QLineEdit *>(QStringLiteral("patternFilter"));
    // setText does not emit textEdited, which Qt keeps for edits by the user, so the signal is
    // sent by hand.
    filter->setText(QStringLiteral("LOOP"));
    Q_EMIT filter->textEdited(filter->text());
    runFor(100);
    std::printf("worst stall choosing the 65-stop pattern: %.1f ms\n", probe.takeWorstMs());
    window.findChild<QRadioButton *>(QStringLiteral("numbering2"))->click();
    runFor(100);
    std::printf("worst stall changing its numbering: %.1f ms\n", probe.takeWorstMs());
    bool imported = false;
    // Connected before the click, so an import that ends quickly is not missed.
    QObject::connect(&window, &GtfsImportWindow::imported, [&] { imported = true; });
    window.findChild<QPushButton *>(QStringLiteral("importButton"))->click();
    if (!runUntil([&] { return imported; }, 20000)) {
        std::fprintf(stderr, "error: the files were not written\n");
        return 1;
    }
    std::printf("worst stall writing the three files: %.1f ms\n", probe.takeWorstMs());
    // Tasks still in the global pool finish before the window and the temporary folder are
    // destroyed.
    QThreadPool::globalInstance()->waitForDone();
    return 0;
}
