/*
 * Reads a readings list of at most 4 MiB and parses it, failing only when the file cannot be read.
 */
#include "tools/readings_list.h"

#include "platform/input_file.h"

#include <QCoreApplication>

namespace ReadingsList {

std::optional<ReadingDictionary> load(const QString &path, QStringList *warnings, QString *error)
{
    const std::optional<QByteArray> bytes
        = readInputFile(path, ReadingDictionary::MaxFileBytes, QStringLiteral("4 MiB"), error);
    if (!bytes)
        return std::nullopt;
    ReadingDictionary readings = ReadingDictionary::parse(*bytes);
    // Appended with the path in front, so warnings the caller already holds stay.
    for (const QString &problem : readings.problems())
        warnings->append(QCoreApplication::translate("ReadingsList", "%1: %2, skipped").arg(path, problem));
    return readings;
}

} // namespace ReadingsList
