#pragma once

#include "fare/fare_file_format.h"
#include "fare/fare_table.h"
#include "text/cp932_codec.h"

#include <QByteArray>

// A route as long as the table holds, with a triangular fare table and long stop names.
inline QByteArray fullRoute()
{
    const Cp932Codec codec;
    std::vector<FareFile::Record> records(FareTable::Size);
    for (int i = 0; i < FareTable::Size; ++i) {
        FareFile::Record &record = records[static_cast<size_t>(i)];
        record.name = codec.encode(QStringLiteral("市民病院前（東口）%1").arg(i + 1)).bytes;
        record.ticketNumber = static_cast<qint16>(i + 1);
        for (int k = 0; k < StopRecord::FareColumnCount; ++k)
            record.fares[static_cast<size_t>(k)] = static_cast<qint16>(k <= i ? 170 + 10 * (i - k) : 0);
    }
    return FareFile::write(records);
}
