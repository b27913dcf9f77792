/*
 * Turns CSV bytes into fare file bytes in one pass: strict decoding, CSV parsing, a check of the
 * header against FareCsvColumns, then one FareFile::Record for each further row. The first problem
 * ends the run with a failure that names the line, or the stop with its line, so a result holds
 * either an error or the whole file. The row checks index into the header, so they rely on the
 * header check having passed first.
 */
#include "tools/csv_to_hy3.h"

#include "fare/fare_file_format.h"
#include "fare/fare_table.h"
#include "text/cp932_codec.h"
#include "text/csv_format.h"
#include "tools/fare_csv_columns.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// 65535, compared with the encoded bytes and not the characters: a name of two-byte characters
// fits with 32767 of them (65534 bytes) and is refused with 32768.
constexpr qsizetype MaxNameBytes = std::numeric_limits<quint16>::max();
constexpr QByteArrayView Utf8Bom = "\xEF\xBB\xBF";

// Only marked for translation here; the lookup happens at each tr(HeaderForm). The context
// "CsvToHy3" must stay the same as the one Importer declares, or the translation is not found.
constexpr const char *HeaderForm = QT_TRANSLATE_NOOP("CsvToHy3", "stop,name,ticket,f1,...,fK with K from 0 to 150");

// The text of a field as a message can show it on one line.
QString shown(QStringView field)
{
    constexpr qsizetype Longest = 20;
    QString text;
    // The cut at 20 counts the field's own characters, before escaping, so the shown text can be
    // longer. A tab comes out as \x09.
    for (const QChar c : field.first(std::min(field.size(), Longest))) {
        if (c == u'\n')
            text += QStringLiteral("\\n");
        else if (c == u'\r')
            text += QStringLiteral("\\r");
        else if (c.unicode() < 0x20)
            text += u"\\x" + QString::number(c.unicode(), 16).rightJustified(2, u'0');
        else
            text += c;
    }
    if (field.size() > Longest)
        text += QStringLiteral("...");
    return u'"' + text + u'"';
}

// An optional '-' then ASCII digits, in the range of a signed 16-bit value.
std::optional<qint16> parseInt16(QStringView field)
{
    const bool negative = field.startsWith(u'-');
    const QStringView digits = negative ? field.sliced(1) : field;
    if (digits.isEmpty())
        return std::nullopt;
    // The negative side reaches one further. The digits are gathered without their sign, so
    // "-32768" builds 32768 and is then negated, while "32768" is refused.
    const int limit = negative ? 32768 : 32767;
    int value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Checked after every digit, so value is at most 32768 before the next multiplication and
        // a field of any length cannot overflow the int. Leading zeros pass ("007" is 7); a '+' or
        // a space does not.
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<qint16>(negative ? -value : value);
}

// The line on which text stops being valid: line ends are one byte in both encodings and
// never part of a longer character, so each line can be checked on its own.
template <typename IsValid>
int firstInvalidLine(QByteArrayView bytes, IsValid isValid)
{
    int line = 1;
    // The list that split returns lives as long as the loop, so the views into its pieces stay
    // valid. With three lines of which the third is bad, two pieces pass and 3 is returned.
    for (const QByteArrayView piece :
         QByteArray::fromRawData(bytes.data(), bytes.size()).split('\n')) {
        if (!isValid(piece))
            return line;
        ++line;
    }
    return line;
}

std::optional<QString> decodeUtf8(QByteArrayView bytes)
{
    // With ConvertInitialBom a byte order mark is kept as a character and not dropped. The caller
    // has already removed the one mark it allows, so a second one stays visible in the text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    // decode() gives back a lazy object; the conversion runs when it becomes a QString. The error
    // flag means something only after this line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

class Importer
{
    Q_DECLARE_TR_FUNCTIONS(CsvToHy3)

public:
    ToolResult run(QByteArrayView csv, CsvEncoding encoding)
    {
        std::optional<QString> text;
        if (encoding == CsvEncoding::Utf8) {
            // The mark holds no line end, so removing it does not shift the line numbers that
            // firstInvalidLine counts.
            if (csv.startsWith(Utf8Bom))
                csv = csv.sliced(Utf8Bom.size());
            text = decodeUtf8(csv);
            if (!text)
                return ToolResult::failure(tr("line %1: not valid UTF-8").arg(firstInvalidLine(csv, decodeUtf8)));
        } else {
            text = m_codec.decodeStrict(csv);
            if (!text)
                return ToolResult::failure(tr("line %1: not valid code page 932")
                                               .arg(firstInvalidLine(csv, [this](QByteArrayView line) {
                                                   return m_codec.decodeStrict(line);
                                               })));
        }

        const Csv::Parsed parsed = Csv::parse(*text);
        if (!parsed.error.isEmpty())
            return ToolResult::failure(parsed.error);
        if (parsed.rows.empty())
            return ToolResult::failure(tr("the header is missing; it must be %1").arg(tr(HeaderForm)));
        const Csv::Row &header = parsed.rows.front();
        if (const QString problem = headerProblem(header.fields); !problem.isEmpty())
            return ToolResult::failure(tr("line %1: %2").arg(header.line).arg(problem));

        std::vector<FareFile::Record> records;
        // Row 0 is the header, so the index of a row is also its stop number, counted from 1. The
        // number written in the stop column plays no part: reordering rows renumbers the stops. A
        // CSV with only a header gives an empty list of records.
        for (size_t i = 1; i < parsed.rows.size(); ++i) {
            const int stop = static_cast<int>(i);
            const Csv::Row &row = parsed.rows[i];
            const QString where = tr("stop %1 (line %2)").arg(stop).arg(row.line);
            // Tested before the record is added, so exactly FareTable::Size stops are accepted and
            // the next row is the one reported.
            if (stop > FareTable::Size)
                return ToolResult::failure(
                    where + tr(": more than %1 stops; the simulator holds at most %1").arg(FareTable::Size));
            // The reference is good only until the next emplace_back, which may move the records;
            // it is not used beyond this turn of the loop.
            FareFile::Record &record = records.emplace_back();
            if (const QString problem = readRecord(row.fields, header.fields, record);
                !problem.isEmpty())
                return ToolResult::failure(where + problem);
        }
        ToolResult result;
        result.output = FareFile::write(records);
        return result;
    }

private:
    static QString headerProblem(const QStringList &header)
    {
        if (header.size() > FareCsvColumns::Count)
            return tr("the header has %1 columns, more than the %2 of %3")
                .arg(header.size())
                .arg(FareCsvColumns::Count)
                .arg(tr(HeaderForm));
        // The second half of the condition keeps the loop going up to the ticket column even when
        // the header is shorter. For "stop,name" it reaches i = 2, past the end, and reports that
        // column 3 "ticket" is missing. For "stop,name,ticket,f2" it stops at i = 3, as column 4
        // must be "f1".
        for (int i = 0; i < header.size() || i <= FareCsvColumns::TicketIndex; ++i) {
            const QString expected = FareCsvColumns::name(i);
            if (i >= header.size())
                return tr("the header ends before column %1 \"%2\"; it must be %3")
                    .arg(i + 1)
                    .arg(expected, tr(HeaderForm));
            if (header.at(i) != expected)
                return tr("header column %1 is %2 where \"%3\" belongs; the header must be %4")
                    .arg(i + 1)
                    .arg(shown(header.at(i)), expected, tr(HeaderForm));
        }
        return {};
    }

    // The problem as ", column X: ..." or ": ..." to follow the stop it is in; empty when the
    // row is good.
    QString readRecord(const QStringList &fields, const QStringList &header,
                       FareFile::Record &record) const
    {
        // From here on each field has a header column, which is what makes header.at(i) valid in
        // the messages below. Fewer fields than columns are fine as long as the ticket is there.
        if (fields.size() > header.size())
            return tr(": %1 fields, but the header has %2 columns").arg(fields.size()).arg(header.size());
        if (fields.size() <= FareCsvColumns::TicketIndex)
            return tr(", column %1: the field is missing").arg(header.at(FareCsvColumns::TicketIndex));

        const Cp932Codec::Encoded name = m_codec.encode(fields.at(FareCsvColumns::NameIndex));
        if (!name.ok())
            return tr(", column %1: %2 is not in code page 932")
                .arg(header.at(FareCsvColumns::NameIndex), name.failedCharDescription());
        if (name.bytes.size() > MaxNameBytes)
            return tr(", column %1: the name takes %2 bytes in code page 932; a fare file holds at most %3")
                .arg(header.at(FareCsvColumns::NameIndex))
                .arg(name.bytes.size())
                .arg(MaxNameBytes);
        record.name = name.bytes;

        for (qsizetype i = FareCsvColumns::TicketIndex; i < fields.size(); ++i) {
            const std::optional<qint16> value = parseInt16(fields.at(i));
            if (!value)
                return tr(", column %1: %2 is not an integer in -32768..32767").arg(header.at(i), shown(fields.at(i)));
            // Fields are placed by position: index 2 is the ticket, index 3 (f1) goes to fares[0],
            // index 4 to fares[1]. An empty field in the middle of a row is an error, not a 0;
            // only fields left off the end are skipped.
            if (i == FareCsvColumns::TicketIndex)
                record.ticketNumber = *value;
            else
                record.fares[static_cast<size_t>(i - FareCsvColumns::FirstFareIndex)] = *value;
        }
        return {};
    }

    Cp932Codec m_codec;
};

} // namespace

ToolResult csvToHy3(QByteArrayView csv, CsvEncoding encoding)
{
    return Importer().run(csv, encoding);
}
