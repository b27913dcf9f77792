#pragma once

#include "fare/stop_record.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <optional>
#include <vector>

// The binary ".hy3" fare file: a signed 16-bit count, then that many stop records of a
// 16-bit name length, the name in code page 932, a 16-bit ticket number and 150 16-bit fare
// columns, all little-endian and unpadded.
namespace FareFile {

constexpr qsizetype CountSize = 2;
constexpr qsizetype FixedRecordSize = 2 + 2 + 2 * StopRecord::FareColumnCount;
constexpr qsizetype MaxNameSize = 65535;
constexpr qsizetype MaxRecordSize = FixedRecordSize + MaxNameSize;

// A stop record as stored, its name still in code page 932.
struct Record
{
    QByteArray name;
    qint16 ticketNumber = 0;
    std::array<qint16, StopRecord::FareColumnCount> fares{};
};

struct Records
{
    std::vector<Record> records;
    int truncatedInStop = 0;  // 1-based stop in which the bytes ran out, 0 when all were read
    qsizetype bytesUsed = 0;  // bytes the complete records took; anything after them is ignored
};

// No count when fewer than two bytes are given.
std::optional<qint16> readCount(QByteArrayView bytes);
// Reads up to count records from the bytes that follow the count. The names share the bytes
// of body, which must outlive the records.
Records readRecords(QByteArrayView body, int count);
// A complete file: the count, then the records. Names longer than 65535 bytes cannot be stored.
QByteArray write(const std::vector<Record> &records);

} // namespace FareFile
