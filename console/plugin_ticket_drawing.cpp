#include "console/plugin_ticket_drawing.h"

#include "resource_library/ticket_plugin_host.h"
#include "text/cp932_codec.h"

#include <QImage>

void drawTicketThroughPlugin(const TicketDrawing &ticket, QImage &picture)
{
    // The host takes its texts in code page 932; a character that code page lacks prints as "?".
    const Cp932Codec codec;
    auto bytes = [&codec](const QString &text) {
        QString written;
        for (const QChar c : text)
            written += codec.encode(QStringView(&c, 1)).ok() ? c : QChar(u'?');
        return codec.encode(written).bytes;
    };
    TicketPluginHost().drawTicket(bytes(ticket.pluginPath), picture, bytes(ticket.stopName),
                                  bytes(ticket.dateText), bytes(ticket.timeText), ticket.routeNumber,
                                  ticket.ticketNumber, ticket.stopPosition, ticket.companyIndex);
}
