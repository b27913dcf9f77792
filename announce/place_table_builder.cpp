// Turns the place names' text table into the image the programs search as it is:
//   place_table_builder place_readings.tsv place_readings.image
#include "announce/place_name_readings.h"
#include "platform/file_replacement.h"

#include <QFile>

#include <cstdio>

// Returns 2 for a wrong call and 1 when reading, parsing or writing fails, so that a calling
// script can stop.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: place_table_builder TABLE.tsv IMAGE\n", stderr);
        return 2;
    }
    QFile text(QFile::decodeName(argv[1]));
    if (!text.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "place_table_builder: %s: %s\n", argv[1], qPrintable(text.errorString()));
        return 1;
    }
    const PlaceNameReadings table = PlaceNameReadings::parse(text.readAll());
    // Checked before the output is touched, so a table without names leaves an earlier image as it
    // was.
    if (table.size() == 0) {
        std::fprintf(stderr, "place_table_builder: %s holds no place name\n", argv[1]);
        return 1;
    }
    // Failure comes back as text; an empty string means the image was replaced.
    const QString problem = replaceFile(QFile::decodeName(argv[2]), table.image());
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "place_table_builder: %s\n", qPrintable(problem));
        return 1;
    }
    return 0;
}
