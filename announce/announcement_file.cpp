/*
 * Turns the bytes of a route's announcement file into entries, or into an error text.
 * loadAnnouncementFile() fetches the bytes under a size limit and passes them to
 * readAnnouncementFile(), which decodes them, parses the CSV, checks that rows and physical lines
 * match one to one, and then converts row by row. Each stage relies on the one before it and
 * returns at its first fault. A refused file gives no entries, so a caller gets either the whole
 * list or an error.
 */
#include "announce/announcement_file.h"

#include "platform/input_file.h"
#include "text/cp932_codec.h"
#include "text/csv_format.h"

#include <QByteArrayList>

#include <optional>

namespace {

QString lineError(qsizetype line, const QString &what)
{
    return u"line " + QString::number(line) + u": " + what;
}

bool isSpaceOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

// A field of nothing but blanks ends with start == end and gives an empty string.
QString withoutOuterBlanks(const QString &field)
{
    qsizetype start = 0;
    qsizetype end = field.size();
    while (start < end && isSpaceOrTab(field.at(start)))
        ++start;
    while (end > start && isSpaceOrTab(field.at(end - 1)))
        --end;
    return field.sliced(start, end - start);
}

// Decimal only, as the file's writer types it: a sign and digits, nothing else.
std::optional<qint16> sixteenBitInteger(const QString &text)
{
    qsizetype at = 0;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        at = 1;
    // Catches an empty field and a lone sign, which would otherwise come out as 0.
    if (at == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Tested after each digit, so a long run of digits ends here before value can overflow.
        // The limit is 32768 and not 32767 because the sign is applied later: "-32768" has to get
        // through.
        if (value > 32768)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // Only a positive 32768 can still be too large here; -32768 fits.
    if (value > 32767)
        return std::nullopt;
    return static_cast<qint16>(value);
}

// The file's lines as the simulator counts them: a last line end starts no further line.
QByteArrayList splitLines(QByteArrayView bytes)
{
    QByteArrayList lines = bytes.toByteArray().split('\n');
    // "a\nb\n" splits into "a", "b" and an empty piece, and keeps two lines. A file of a single
    // "\n" keeps one empty line, which the line check then refuses. A CR stays at the end of its
    // line.
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<qint16> readFlag(const Csv::Row &row, qsizetype index, QStringView name,
                               QString *error)
{
    const QString field = withoutOuterBlanks(row.fields.at(index));
    // A quoted flag is refused even when digits stand between the quotes; only a bare number
    // counts.
    const std::optional<qint16> value = row.quoted.at(index) ? std::nullopt
                                                             : sixteenBitInteger(field);
    if (!value)
        *error = lineError(row.line, name + u" \"" + row.fields.at(index)
                                         + u"\" is not a decimal integer in -32768..32767");
    return value;
}

} // namespace

QString announcementFilePath(const QString &folder, const QString &routeFileName)
{
    return folder + routeFileName + u"tp.csv";
}

AnnouncementFileRead readAnnouncementFile(QByteArrayView bytes)
{
    AnnouncementFileRead result;
    if (bytes.isEmpty()) {
        result.error = QStringLiteral("the file is empty; it holds no announcement");
        return result;
    }
    const QByteArrayList lines = splitLines(bytes);
    const Cp932Codec codec;
    const std::optional<QString> text = codec.decodeStrict(bytes);
    if (!text) {
        // A line feed is never part of a double-byte character, so some line holds the fault.
        qsizetype line = 1;
        // The last line is not tested: when all lines before it decode, the fault must be there.
        while (line < lines.size() && codec.decodeStrict(lines.at(line - 1)))
            ++line;
        result.error = lineError(line, QStringLiteral("bytes that are not code page 932"));
        return result;
    }

    const Csv::Parsed parsed = Csv::parse(*text, Csv::BlanksAroundQuotes::Ignored);
    if (!parsed.error.isEmpty()) {
        result.error = parsed.error;
        return result;
    }
    // One entry per line: a row that spans lines or a skipped empty line breaks the count.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype line = i + 1;
        if (i < qsizetype(parsed.rows.size()) && parsed.rows[i].line == line)
            continue;
        const QByteArray &raw = lines.at(i);
        result.error = raw.isEmpty() || raw == "\r"
            ? lineError(line, QStringLiteral("an empty line; every line holds an announcement"))
            : lineError(line - 1, QStringLiteral("a line end inside the quoted text"));
        return result;
    }

    result.entries.reserve(parsed.rows.size());
    for (const Csv::Row &row : parsed.rows) {
        if (row.fields.size() != 3) {
            result.error = lineError(row.line, QString::number(row.fields.size())
                                                   + u" fields; a line holds Text, AdvanceFlag"
                                                     u" and SoundFlag");
            result.entries.clear();
            return result;
        }
        AnnouncementEntry entry;
        // Quotes keep the blanks inside them; an unquoted text loses its outer ones.
        entry.Text = row.quoted.at(0) ? row.fields.at(0) : withoutOuterBlanks(row.fields.at(0));
        const std::optional<qint16> advance = readFlag(row, 1, u"AdvanceFlag", &result.error);
        // SoundFlag is read only after a good AdvanceFlag, so the first error is not overwritten
        // and the one test of sound below covers both flags.
        const std::optional<qint16> sound
            = advance ? readFlag(row, 2, u"SoundFlag", &result.error) : std::nullopt;
        if (!sound) {
            result.entries.clear();
            return result;
        }
        entry.AdvanceFlag = *advance;
        entry.SoundFlag = *sound;
        result.entries.push_back(std::move(entry));
    }
    return result;
}

AnnouncementFileRead loadAnnouncementFile(const QString &path)
{
    AnnouncementFileRead result;
    // The "4 MiB" text has to be changed together with MaxBytes.
    const std::optional<QByteArray> bytes
        = readInputFile(path, AnnouncementFile::MaxBytes, QStringLiteral("4 MiB"), &result.error);
    if (!bytes)
        return result;
    return readAnnouncementFile(*bytes);
}
