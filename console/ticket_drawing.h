#pragma once

#include <QString>

class QImage;

// What the ticket plug-in is given to draw the ticket a passenger would take at a stop.
struct TicketDrawing
{
    QString pluginPath;
    QString stopName;
    QString dateText;
    QString timeText;   // hh:mm:ss
    qint32 routeNumber = 0;
    qint16 ticketNumber = 0;
    qint16 stopPosition = 0;
    qint16 companyIndex = -1;
};
