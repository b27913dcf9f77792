/*
 * Prints a binary fare file as CSV. The stop count is read first, then the records it announces,
 * and each becomes one row with its number, name, ticket number and fares. Oddities that still
 * allow a faithful listing become warnings; damage makes the whole conversion fail, with no
 * partial CSV.
 */
#include "tools/hy3_to_csv.h"

#include "fare/fare_file_format.h"
#include "fare/fare_table.h"
#include "text/cp932_codec.h"
#include "text/csv_format.h"
#include "tools/fare_csv_columns.h"
#include "tools/hex_bytes.h"

namespace {

// The names come from FareCsvColumns; the rows built below must keep the same order.
QStringList header()
{
    QStringList fields;
    for (int index = 0; index < FareCsvColumns::Count; ++index)
        fields.append(FareCsvColumns::name(index));
    return fields;
}

} // namespace

ToolResult hy3ToCsv(QByteArrayView fareFile)
{
    const std::optional<qint16> count = FareFile::readCount(fareFile);
    if (!count)
        return ToolResult::failure(QCoreApplication::translate("Hy3ToCsv", "the file ends before the 2-byte stop count"));
    // The count is a signed 16-bit number, so a damaged file can hold one below zero.
    if (*count < 0)
        return ToolResult::failure(QCoreApplication::translate("Hy3ToCsv", "the stop count is negative (%1)").arg(*count));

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
            return ToolResult::failure(QCoreApplication::translate("Hy3ToCsv", "stop %1: the name is not valid code page 932 (bytes %2)")
                                           .arg(stop)
                                           .arg(hexBytes(record.name)));
        // Code page 932 has more than one code for some characters. Encoding the decoded name
        // again shows whether a trip through CSV would change its bytes; the text is the same, so
        // this only warns.
        const Cp932Codec::Encoded written = codec.encode(*name);
        if (written.bytes != record.name)
            result.warnings.append(
                QCoreApplication::translate("Hy3ToCsv", "stop %1: the name bytes %2 are not the form code page 932 writes back (%3); from-csv will give those")
                    .arg(stop)
                    .arg(hexBytes(record.name), hexBytes(written.bytes)));
        QStringList fields{QString::number(stop), *name, QString::number(record.ticketNumber)};
        for (const qint16 fare : record.fares)
            fields.append(QString::number(fare));
        csv += Csv::formatRow(fields);
    }
    // Checked after the loop, so a bad name in a complete record is reported before the early end
    // of the file.
    if (read.truncatedInStop > 0)
        return ToolResult::failure(QCoreApplication::translate("Hy3ToCsv", "the file ends inside stop %1 of %2").arg(read.truncatedInStop).arg(*count));
    // Only a warning: the rows beyond the table size are printed as well.
    if (*count > FareTable::Size)
        result.warnings.append(QCoreApplication::translate("Hy3ToCsv", "the file holds %1 stops; the simulator loads at most %2").arg(*count).arg(FareTable::Size));
    result.output = csv.toUtf8();
    return result;
}
