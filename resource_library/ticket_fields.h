#pragma once

#include <QString>
#include <QtGlobal>

// The values a ticket's templates print, as the console hands them to the plug-in.
struct TicketFields
{
    QString stopName;
    QString date;
    QString time;
    qint32 route = 0;
    qint16 ticket = 0;
    qint16 stop = 0;
    QString company;
};
