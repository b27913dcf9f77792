#pragma once

#include "fare/fare_file_format.h"
#include "text/cp932_codec.h"

#include <QByteArray>
#include <QStringView>

#include <initializer_list>

// A stop whose name is the given bytes; the fares fill columns 1, 2, ... and the rest are 0.
inline FareFile::Record rawStop(const QByteArray &name, qint16 ticket,
                                std::initializer_list<qint16> fares = {})
{
    FareFile::Record record;
    record.name = name;
    record.ticketNumber = ticket;
    size_t column = 0;
    for (const qint16 fare : fares)
        record.fares[column++] = fare;
    return record;
}

inline FareFile::Record stop(QStringView name, qint16 ticket,
                             std::initializer_list<qint16> fares = {})
{
    return rawStop(Cp932Codec().encode(name).bytes, ticket, fares);
}

inline QByteArray hexBytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}
