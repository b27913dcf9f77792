/*
 * Converts between Qt's date and the record; the time fields stay zero one way and are ignored the
 * other.
 */
#include "resource_library/system_time.h"

SystemTime SystemTime::fromDate(QDate date)
{
    SystemTime time;
    time.wYear = static_cast<quint16>(date.year());
    time.wMonth = static_cast<quint16>(date.month());
    // Qt counts Monday as 1 and Sunday as 7.
    time.wDayOfWeek = static_cast<quint16>(date.dayOfWeek() % 7);
    time.wDay = static_cast<quint16>(date.day());
    return time;
}

QDate SystemTime::date() const
{
    return QDate(wYear, wMonth, wDay);
}
