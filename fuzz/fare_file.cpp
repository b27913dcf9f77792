/*
 * Checks that the record parser stays within its input and that a successful load for section 1
 * starts at the first stop; a broken expectation aborts the run.
 */
#include "fare/fare_file_format.h"
#include "fare/route_data.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// The records straight from the bytes, then the whole load through a file, as a route set does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (const std::optional<qint16> count = FareFile::readCount(bytes)) {
        const FareFile::Records read = FareFile::readRecords(
            QByteArrayView(bytes).sliced(FareFile::CountSize), *count);
        // bytesUsed counts from after the stop count, so the count's own size is taken off.
        if (read.bytesUsed > bytes.size() - FareFile::CountSize)
            std::abort();
    }

    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("1.hy3"));
    {
        // The block closes the file, so its bytes are flushed before the load opens the path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(bytes);
    }
    RouteData route;
    route.SectionNumber = 1;
    const FareLoadResult result = route.loadFareFile(path);
    // A load sets CurrentStop to SectionNumber - 1, which is 0 here.
    if (result.outcome == FareLoadOutcome::Loaded && route.CurrentStop != 0)
        std::abort();
    return 0;
}
