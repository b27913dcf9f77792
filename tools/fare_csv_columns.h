#pragma once

#include "fare/stop_record.h"

#include <QString>

// The columns of a fare table written as CSV: stop, name, ticket, then f1..f150.
namespace FareCsvColumns {

constexpr int NameIndex = 1;
constexpr int TicketIndex = 2;
constexpr int FirstFareIndex = 3;
constexpr int Count = FirstFareIndex + StopRecord::FareColumnCount;

// The header text of column 0..Count-1.
inline QString name(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("stop");
    case NameIndex:
        return QStringLiteral("name");
    case TicketIndex:
        return QStringLiteral("ticket");
    default:
        return u'f' + QString::number(index - FirstFareIndex + 1);
    }
}

} // namespace FareCsvColumns
