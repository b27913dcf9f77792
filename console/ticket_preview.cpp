/*
 * Gathers what a ticket is drawn from: the options, the stop's fare table record, the given time
 * and the chosen company. No ticket is kept between calls, so each reflects the options and route
 * of that moment.
 */
#include "console/ticket_preview.h"

#include "fare/route_data.h"
#include "main_window/stop_display.h"
#include "settings/program_options.h"

TicketPreview::TicketPreview(const ProgramOptions &options, const RouteData &route)
    : m_options(options)
    , m_route(route)
{
}

bool TicketPreview::drawsTicketFor(int stop) const
{
    return stop != 0 && m_options.ticketPreviewUsed();
}

TicketDrawing TicketPreview::ticket(int stop, const QString &previewDate, const QDateTime &now,
                                    int companyIndex) const
{
    // Ask drawsTicketFor first: position 0 means no stop is shown.
    const StopRecord &record = m_route.fareTable().at(stop);
    TicketDrawing ticket;
    ticket.pluginPath = m_options.ticketPluginPath();
    ticket.stopName = record.StopName;
    ticket.dateText = previewDateText(m_options.previewDateChoice(), now.date(), previewDate,
                                      m_options.fixedPreviewDate());
    ticket.timeText = now.time().toString(QStringLiteral("hh:mm:ss"));
    // Nine digits always fit an int; "000000123" gives 123, and text that is not wholly a number
    // gives 0.
    ticket.routeNumber = m_route.routeFileName().left(9).toInt();
    ticket.ticketNumber = record.TicketNumber;
    ticket.stopPosition = static_cast<qint16>(stop);
    ticket.companyIndex = static_cast<qint16>(companyIndex);
    return ticket;
}
