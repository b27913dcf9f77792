#pragma once

#include "fare/fare_file_format.h"
#include "text/cp932_codec.h"

#include <QString>

#include <vector>

// Stop i is named "停留所i", has ticket i and fare column k = 100 * i + k.
inline std::vector<FareFile::Record> numberedStops(int count)
{
    const Cp932Codec codec;
    std::vector<FareFile::Record> records(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) {
        FareFile::Record &record = records[static_cast<size_t>(i - 1)];
        record.name = codec.encode(QStringLiteral("停留所%1").arg(i)).bytes;
        record.ticketNumber = static_cast<qint16>(i);
        for (int k = 1; k <= StopRecord::FareColumnCount; ++k)
            record.fares[static_cast<size_t>(k - 1)] = static_cast<qint16>(100 * i + k);
    }
    return records;
}
