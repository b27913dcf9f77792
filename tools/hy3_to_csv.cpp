/*
 * Turns the bytes of a fare file into CSV text, stop by stop. The count is checked first, then the
 * records are read in one go and each becomes a row. A fault ends the conversion without any CSV,
 * while oddities that lose no stop are only added as warnings.
 */
#include "tools/hy3_to_csv.h"

#include "fare/fare_file_format.h"
#include "fare/fare_table.h"
#include "text/cp932_codec.h"
#include "text/csv_format.h"
#include "tools/fare_csv_columns.h"
#include "tools/hex_bytes.h"

namespace {

QStringList header()
{
    QStringList fields;
    // These names head the fields that hy3ToCsv() appends by position, so both must keep the same
    // order: stop, name, ticket, fares.
    for (int index = 0; index < FareCsvColumns::Count; ++index)
        fields.append(FareCsvColumns::name(index));
    return fields;
}

} // namespace

ToolResult hy3ToCsv(QByteArrayView fareFile)
{
    const std::optional<qint16> count = FareFile::readCount(fareFile);
    if (!count)
        return ToolResult::failure(QStringLiteral("the file ends before the 2-byte stop count"));
    if (*count < 0)
        return ToolResult::failure(u"the stop count is negative (" + QString::number(*count)
                                   + u')');

    // A count was read, so the bytes hold at least CountSize and the slice is within them.
    const FareFile::Records read
        = FareFile::readRecords(fareFile.sliced(FareFile::CountSize), *count);
    const Cp932Codec codec;
    ToolResult result;
    QString csv = Csv::formatRow(header());
    int stop = 0;
    for (const FareFile::Record &record : read.records) {
        ++stop;
        const std::optional<QString> name = codec.decodeStrict(record.name);
        if (!name)
            return ToolResult::failure(u"stop " + QString::number(stop)
                                       + u": the name is not valid code page 932 (bytes "
                                       + hexBytes(record.name) + u')');
        // Code page 932 has two byte forms for some characters: 87 90 and 81 E0 both decode to
        // U+2252. The text cannot tell which one was read, so encoding it again shows whether the
        // bytes would come back the same.
        const Cp932Codec::Encoded written = codec.encode(*name);
        if (written.bytes != record.name)
            result.warnings.append(u"stop " + QString::number(stop) + u": the name bytes "
                                   + hexBytes(record.name)
                                   + u" are not the form code page 932 writes back ("
                                   + hexBytes(written.bytes) + u"); from-csv will give those");
        QStringList fields{QString::number(stop), *name, QString::number(record.ticketNumber)};
        for (const qint16 fare : record.fares)
            fields.append(QString::number(fare));
        csv += Csv::formatRow(fields);
    }
    // Looked at only after the loop, so a bad name in a stop before the cut is told first.
    if (read.truncatedInStop > 0)
        return ToolResult::failure(u"the file ends inside stop "
                                   + QString::number(read.truncatedInStop) + u" of "
                                   + QString::number(*count));
    // Too many stops are no failure: all the records read are in the CSV.
    if (*count > FareTable::Size)
        result.warnings.append(u"the file holds " + QString::number(*count)
                               + u" stops; the simulator loads at most "
                               + QString::number(FareTable::Size));
    result.output = csv.toUtf8();
    return result;
}
