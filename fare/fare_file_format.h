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

// A stop record where it lies in the bytes.
struct RecordView
{
    QByteArrayView name;
    qint16 ticketNumber = 0;
    const char *fareBytes = nullptr;  // FareColumnCount little-endian 16-bit values

    void copyFaresInto(std::array<qint16, StopRecord::FareColumnCount> &fares) const;
};

struct Walk
{
    int truncatedInStop = 0;  // as in Records
    qsizetype bytesUsed = 0;
};

// Calls visit(stop, view) for each complete record of the up to count that follow the count,
// stop counted from 1, and stops where the bytes run out.
template <typename Visit>
Walk walkRecords(QByteArrayView body, int count, Visit &&visit);

// No count when fewer than two bytes are given.
std::optional<qint16> readCount(QByteArrayView bytes);
// Reads up to count records from the bytes that follow the count. The names share the bytes
// of body, which must outlive the records.
Records readRecords(QByteArrayView body, int count);
// A complete file: the count, then the records. Names longer than 65535 bytes cannot be stored.
QByteArray write(const std::vector<Record> &records);

template <typename Visit>
Walk walkRecords(QByteArrayView body, int count, Visit &&visit)
{
    Walk walk;
    const char *const start = body.data();
    const char *at = start;
    const char *const end = start + body.size();
    for (int stop = 1; stop <= count; ++stop) {
        if (end - at < 2) {
            walk.truncatedInStop = stop;
            break;
        }
        const auto nameLength = static_cast<qsizetype>(static_cast<unsigned char>(at[0])
                                                       | static_cast<unsigned char>(at[1]) << 8);
        if (end - at < FixedRecordSize + nameLength) {
            walk.truncatedInStop = stop;
            break;
        }
        at += 2;
        RecordView view;
        view.name = QByteArrayView(at, nameLength);
        at += nameLength;
        view.ticketNumber = static_cast<qint16>(static_cast<unsigned char>(at[0])
                                                | static_cast<unsigned char>(at[1]) << 8);
        at += 2;
        view.fareBytes = at;
        at += 2 * StopRecord::FareColumnCount;
        visit(stop, view);
    }
    walk.bytesUsed = at - start;
    return walk;
}

} // namespace FareFile

