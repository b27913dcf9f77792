/*
 * Rebuilds the readings file in one pass over its bytes: each line is decoded only to check it and
 * to compare its first field, while the bytes kept are the original ones. The new readings follow
 * at the end, and the size is judged last, on the whole result.
 */
#include "gtfs/readings_file_merge.h"

#include "announce/reading_dictionary.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>

namespace ReadingsFileMerge {

std::optional<QByteArray> merged(QByteArrayView existing,
                                 const std::vector<std::pair<QString, QString>> &readings,
                                 QString *error)
{
    QByteArray bytes;
    int lineNumber = 0;
    for (qsizetype start = 0; start < existing.size();) {
        qsizetype end = existing.indexOf('\n', start);
        // A last line without a line feed runs to the end and gains one when kept, so the first
        // new reading starts on a line of its own.
        if (end < 0)
            end = existing.size();
        const QByteArrayView line = existing.sliced(start, end - start);
        start = end + 1;
        ++lineNumber;
        // A line feed is never part of a longer sequence, so each line decodes on its own; only
        // the file's first line may begin with a byte order mark.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                         | QStringDecoder::Flag::ConvertInitialBom);
        QString text = decoder(line);
        if (decoder.hasError()) {
            *error = QCoreApplication::translate("GtfsRouteImport", "line %1 is not UTF-8 text").arg(lineNumber);
            return std::nullopt;
        }
        // The decoder leaves the mark in the text, where it would keep the first writing from
        // matching; a kept line still has it in its bytes.
        const bool marked = lineNumber == 1 && text.startsWith(u'\uFEFF');
        if (marked)
            text.remove(0, 1);
        const QString writing = text.section(u',', 0, 0).trimmed();
        const bool replaced = std::any_of(readings.begin(), readings.end(),
                                          [&](const auto &entry) { return entry.first == writing; });
        if (!replaced)
            bytes += line.toByteArray() + '\n';
        else if (marked)
            bytes += "\xEF\xBB\xBF"; // the file's mark, not the line's
    }
    for (const auto &[writing, reading] : readings)
        bytes += QString(writing + u',' + reading + u'\n').toUtf8();
    // Lines dropped above make room, so only the finished size counts.
    if (bytes.size() > ReadingDictionary::MaxFileBytes) {
        *error = QCoreApplication::translate("GtfsRouteImport", "the readings would come to %1 bytes; the voice reads at most 4 MiB").arg(bytes.size());
        return std::nullopt;
    }
    return bytes;
}

} // namespace ReadingsFileMerge
