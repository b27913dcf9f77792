/*
 * Converts between stop records and their little-endian bytes. Reading goes through walkRecords,
 * which checks the bounds and hands over views that readRecords turns into records; write lays the
 * same fields out in the same order.
 */
#include "fare/fare_file_format.h"

#include <QtEndian>

namespace FareFile {
namespace {

qint16 readInt16(const char *at)
{
    return qFromLittleEndian<qint16>(at);
}

void appendInt16(QByteArray &out, qint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

std::optional<qint16> readCount(QByteArrayView bytes)
{
    if (bytes.size() < CountSize)
        return std::nullopt;
    return readInt16(bytes.data());
}

void RecordView::copyFaresInto(std::array<qint16, StopRecord::FareColumnCount> &fares) const
{
    // Converts the whole row in one call; the source needs no alignment, which matters because a
    // name of odd length shifts the fares to an odd address.
    qFromLittleEndian<qint16>(fareBytes, StopRecord::FareColumnCount, fares.data());
}

Records readRecords(QByteArrayView body, int count)
{
    Records result;
    // A negative count must not reach reserve() as a huge unsigned size; the walk makes no step
    // for it either.
    if (count > 0)
        result.records.reserve(static_cast<size_t>(count));
    const Walk walk = walkRecords(body, count, [&result](int, const RecordView &view) {
        Record &record = result.records.emplace_back();
        record.name = QByteArray::fromRawData(view.name.data(), view.name.size());
        record.ticketNumber = view.ticketNumber;
        view.copyFaresInto(record.fares);
    });
    // With a count of 3 and bytes for two and a half stops, this is 3, two records are returned
    // and bytesUsed ends after the second.
    result.truncatedInStop = walk.truncatedInStop;
    result.bytesUsed = walk.bytesUsed;
    return result;
}

QByteArray write(const std::vector<Record> &records)
{
    QByteArray out;
    qsizetype size = CountSize;
    // Adding the sizes first lets the buffer be allocated once: a stop with a 10-byte name takes
    // 304 + 10 bytes.
    for (const Record &record : records)
        size += FixedRecordSize + record.name.size();
    out.reserve(size);
    appendInt16(out, static_cast<qint16>(records.size()));
    for (const Record &record : records) {
        char length[2];
        qToLittleEndian(static_cast<quint16>(record.name.size()), length);
        out.append(length, 2);
        out.append(record.name);
        appendInt16(out, record.ticketNumber);
        for (qint16 fare : record.fares)
            appendInt16(out, fare);
    }
    return out;
}

} // namespace FareFile
