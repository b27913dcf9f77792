// Writes the city operator's test feed as a zip, for the end-to-end run and the screenshots.
//   usage: write_test_feed OUT.zip
#include "tests/gtfs/gtfs_test_feed.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: write_test_feed OUT.zip\n", stderr);
        return 2;
    }
    if (!GtfsTestFeed::city().writeZip(arguments.at(1))) {
        std::fputs("error: cannot write the feed\n", stderr);
        return 1;
    }
    return 0;
}
