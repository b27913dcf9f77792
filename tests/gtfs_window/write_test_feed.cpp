// Writes the city operator's test feed as a zip, for the end-to-end run and the screenshots;
// with --extra-rows, rows of stop_times.txt the reading passes over, so that it takes a while.
//   usage: write_test_feed [--extra-rows N] OUT.zip
#include "tests/gtfs/gtfs_test_feed.h"
#include "tests/gtfs_window/large_test_feed.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    int extraRows = 0;
    if (arguments.size() == 3 && arguments.at(0) == QStringLiteral("--extra-rows")) {
        bool ok = false;
        extraRows = arguments.at(1).toInt(&ok);
        if (!ok || extraRows < 0)
            extraRows = -1;
        arguments.remove(0, 2);
    }
    if (arguments.size() != 1 || extraRows < 0) {
        std::fputs("usage: write_test_feed [--extra-rows N] OUT.zip\n", stderr);
        return 2;
    }
    const GtfsTestFeed feed = extraRows > 0 ? largeTestFeed(extraRows) : GtfsTestFeed::city();
    if (!feed.writeZip(arguments.at(0))) {
        std::fputs("error: cannot write the feed\n", stderr);
        return 1;
    }
    return 0;
}
