#pragma once

#include "fare/fare_load_result.h"
#include "fare/fare_table.h"
#include "text/cp932_codec.h"

#include <QString>
#include <QStringList>

// The loaded route: its fare table and the route-wide values every part of the panel reads.
// One instance lives for the whole run; nothing of it is saved.
class RouteData
{
public:
    qint16 StopCount = 0;
    qint16 CurrentStop = 0;     // 0-based; the stop shown is table position CurrentStop + 1
    qint16 SectionNumber = 0;   // 1..300 once a route is set
    QString RouteNumber;        // exactly as entered, leading zeros kept

    const FareTable &fareTable() const { return m_fareTable; }
    // The names of the route's stops, positions 1..StopCount.
    QStringList stopNames() const;

    // The route number as a file name: its leading digits without leading zeros, "0" when the
    // text does not start with a digit. "00012" gives "12".
    QString routeFileName() const;
    static QString routeFileNameOf(const QString &routeNumber);

    // Assigns in the order the load goes: StopCount once the count is read, CurrentStop once
    // the section fits, the table only when every record has been read.
    FareLoadResult loadFareFile(const QString &path);

private:
    FareTable m_fareTable;
    Cp932Codec m_codec;
};
