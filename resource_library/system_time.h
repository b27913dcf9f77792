#pragma once

#include <QDate>
#include <QtGlobal>

// The date record of the date picker, in the layout of the Windows SYSTEMTIME that callers
// hand over by reference.
struct SystemTime
{
    quint16 wYear = 0;
    quint16 wMonth = 0;
    quint16 wDayOfWeek = 0;  // 0 is Sunday
    quint16 wDay = 0;
    quint16 wHour = 0;
    quint16 wMinute = 0;
    quint16 wSecond = 0;
    quint16 wMilliseconds = 0;

    // Midnight of the date.
    static SystemTime fromDate(QDate date);
    // Invalid when the fields name no date (an all-zero record, for one).
    QDate date() const;
};

static_assert(sizeof(SystemTime) == 16);
