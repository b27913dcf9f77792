#include "gtfs/gtfs_feed.h"
#include "gtfs/gtfs_feed_files.h"
#include "gtfs/gtfs_table.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The input is the feed's tables in this order, separated by a byte 0xFF: UTF-8 never holds
// that byte, so a table of a real feed passes through whole. A table the input does not reach
// is a file the feed lacks; pieces after the last table are ignored.
const std::array<QString, 7> TableNames{
    QStringLiteral("stops.txt"),           QStringLiteral("routes.txt"),
    QStringLiteral("trips.txt"),           QStringLiteral("stop_times.txt"),
    QStringLiteral("fare_attributes.txt"), QStringLiteral("fare_rules.txt"),
    QStringLiteral("translations.txt")};
constexpr char TableSeparator = '\xFF';

// Every field of every row by its header's name, and each row's place for messages.
void checkTable(const QString &name, QByteArrayView bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes.toByteArray());
    buffer->open(QIODevice::ReadOnly);
    GtfsTable table(name, std::move(buffer), {});
    while (table.next()) {
        if (!table.where().startsWith(name))
            std::abort();
        for (int column = -1; column < 4; ++column)
            (void)table.field(column);
    }
    QString error;
    if (!table.finish(&error) && error.isEmpty())
        std::abort();
}

// What the listing and an import ask of a feed that was read.
void checkFeed(const GtfsFeed &feed)
{
    const auto stopCount = feed.stops().size();
    for (const GtfsFeed::Stop &stop : feed.stops())
        (void)feed.readingOf(stop);
    for (const GtfsPattern &pattern : feed.patterns()) {
        const GtfsFeed::Trip *trip = feed.trip(pattern.tripId);
        if (!trip || pattern.stops.empty() || pattern.tripCount < 1 || trip->stops != pattern.stops)
            std::abort();
        for (const int stop : pattern.stops) {
            if (stop < 0 || static_cast<size_t>(stop) >= stopCount)
                std::abort();
        }
        (void)feed.headsignOf(*trip);
        (void)feed.route(pattern.routeId);
        const GtfsFeed::Stop &first = feed.stops()[static_cast<size_t>(pattern.stops.front())];
        const GtfsFeed::Stop &last = feed.stops()[static_cast<size_t>(pattern.stops.back())];
        (void)feed.fare(pattern.routeId, first.zoneId, last.zoneId);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QTemporaryDir folder;
    const QByteArrayView input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    qsizetype start = 0;
    for (const QString &name : TableNames) {
        const QString path = folder.filePath(name);
        if (start > input.size()) {
            QFile::remove(path);
            continue;
        }
        qsizetype end = input.indexOf(TableSeparator, start);
        if (end < 0)
            end = input.size();
        const QByteArrayView table = input.sliced(start, end - start);
        start = end + 1;
        checkTable(name, table);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(table.data(), table.size()) != table.size())
            std::abort();
    }

    QString error;
    const std::unique_ptr<GtfsFeedFiles> files = GtfsFeedFiles::open(folder.path(), &error);
    if (!files)
        std::abort();
    const std::optional<GtfsFeed> listed = GtfsFeed::read(*files, GtfsFeed::Fares::Skipped, &error);
    if (!listed) {
        if (error.isEmpty())
            std::abort();
    } else {
        checkFeed(*listed);
    }
    const std::optional<GtfsFeed> imported = GtfsFeed::read(*files, GtfsFeed::Fares::Read, &error);
    if (imported) {
        // Fares are read after the rest, so a feed an import takes lists as well.
        if (!listed)
            std::abort();
        checkFeed(*imported);
    } else if (error.isEmpty()) {
        std::abort();
    }
    return 0;
}
