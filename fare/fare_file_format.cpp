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

Records readRecords(QByteArrayView body, int count)
{
    Records result;
    if (count > 0)
        result.records.reserve(static_cast<size_t>(count));
    const char *const start = body.data();
    const char *at = start;
    const char *const end = start + body.size();
    for (int stop = 1; stop <= count; ++stop) {
        if (end - at < 2) {
            result.truncatedInStop = stop;
            break;
        }
        const auto nameLength = qFromLittleEndian<quint16>(at);
        if (end - at < FixedRecordSize + nameLength) {
            result.truncatedInStop = stop;
            break;
        }
        at += 2;
        Record &record = result.records.emplace_back();
        record.name = QByteArray::fromRawData(at, nameLength);
        at += nameLength;
        record.ticketNumber = readInt16(at);
        at += 2;
        qFromLittleEndian<qint16>(at, StopRecord::FareColumnCount, record.fares.data());
        at += 2 * StopRecord::FareColumnCount;
    }
    result.bytesUsed = at - start;
    return result;
}

QByteArray write(const std::vector<Record> &records)
{
    QByteArray out;
    qsizetype size = CountSize;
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
