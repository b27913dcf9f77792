/*
 * Reads and merges CSV lines that pair a stop's name with its English one. Both parse() and
 * merged() walk the raw bytes line by line and decode each line separately, but they differ on a
 * line that is not UTF-8: parse() notes it and goes on, merged() gives up so that nothing is
 * rewritten. load() puts the file checks and the size limit before parse().
 */
#include "lcd_display/english_names_file.h"

#include "platform/regular_file_reader.h"
#include "text/csv_format.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>

namespace EnglishNamesFile {

namespace {

// Each line on its own: a line feed is never part of a longer UTF-8 sequence. Only the first
// line may begin with a byte order mark, which is then dropped.
std::optional<QString> decodedLine(QByteArrayView line, bool first)
{
    // Stateless makes a sequence cut off at the end of the line an error instead of holding it
    // back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(line);
    if (decoder.hasError())
        return std::nullopt;
    if (first && text.startsWith(u'\uFEFF'))
        text.remove(0, 1);
    // Splitting at the line feed leaves the carriage return of a CRLF ending on the line.
    if (text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

// Numbers lines from 1 and stops as soon as eachLine returns false. A final line feed opens no
// further line: "a\nb" and "a\nb\n" both give two.
template <typename EachLine>
bool forEachLine(QByteArrayView bytes, EachLine &&eachLine)
{
    int number = 0;
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        ++number;
        if (!eachLine(line, number))
            return false;
    }
    return true;
}

// The writing a line names, empty when it names none.
QString writingOf(const QString &line)
{
    // A line that does not parse names nothing, so merged() keeps it.
    const Csv::Parsed parsed = Csv::parse(line);
    if (!parsed.error.isEmpty() || parsed.rows.empty())
        return {};
    return parsed.rows.front().fields.value(0).trimmed();
}

} // namespace

Names parse(QByteArrayView utf8)
{
    Names names;
    forEachLine(utf8, [&](QByteArrayView bytes, int number) {
        const std::optional<QString> line = decodedLine(bytes, number == 1);
        const QString where = u"line " + QString::number(number);
        if (!line) {
            names.problems << where + u" is not UTF-8 text";
            return true;
        }
        if (line->trimmed().isEmpty())
            return true;
        const Csv::Parsed parsed = Csv::parse(*line);
        // An unparsable line may have no rows, and front() on none would be undefined.
        const QStringList fields = parsed.rows.empty() ? QStringList() : parsed.rows.front().fields;
        if (!parsed.error.isEmpty() || fields.size() != 2 || fields[0].trimmed().isEmpty()
            || fields[1].trimmed().isEmpty()) {
            names.problems << where + u" is not a pair of a name and its English name";
            return true;
        }
        // Of several lines with the same name the last one counts.
        names.byWriting.insert(fields[0].trimmed(), fields[1].trimmed());
        return true;
    });
    return names;
}

Names load(const QString &path)
{
    RegularFileReader reader(path);
    if (path.isEmpty() || reader.problem() == RegularFileReader::Problem::Missing
        || reader.problem() == RegularFileReader::Problem::FolderMissing)
        return {};
    // One byte beyond the limit is enough to tell that a file is too large, without reading the
    // rest of it.
    const QByteArray bytes = reader.problem() == RegularFileReader::Problem::None
        ? reader.read(MaxFileBytes + 1) : QByteArray();
    // The problem is asked for again because the reading itself can fail too.
    if (reader.problem() != RegularFileReader::Problem::None || bytes.size() > MaxFileBytes) {
        Names names;
        names.problems << u"cannot read " + path;
        return names;
    }
    return parse(bytes);
}

std::optional<QByteArray> merged(QByteArrayView existing,
                                 const std::vector<std::pair<QString, QString>> &names, QString *error)
{
    QByteArray bytes;
    const bool whole = forEachLine(existing, [&](QByteArrayView line, int number) {
        const std::optional<QString> text = decodedLine(line, number == 1);
        if (!text) {
            *error = QCoreApplication::translate("EnglishNamesFile", "line %1 is not UTF-8 text").arg(number);
            return false;
        }
        const QString writing = writingOf(*text);
        const bool replaced = !writing.isEmpty()
            && std::any_of(names.begin(), names.end(), [&](const auto &entry) { return entry.first == writing; });
        // The undecoded bytes are copied, so a byte order mark or carriage return survives. A last
        // line without a line feed gains one, which keeps the first added name off that line.
        if (!replaced)
            bytes += line.toByteArray() + '\n';
        return true;
    });
    if (!whole)
        return std::nullopt;
    for (const auto &[writing, english] : names)
        bytes += Csv::formatRow({writing, english}).toUtf8();
    // Measured on the finished result, since load() would refuse a larger file as a whole.
    if (bytes.size() > MaxFileBytes) {
        *error = QCoreApplication::translate("EnglishNamesFile",
                                             "the English names would come to %1 bytes; at most 4 MiB are read")
                     .arg(bytes.size());
        return std::nullopt;
    }
    return bytes;
}

} // namespace EnglishNamesFile
