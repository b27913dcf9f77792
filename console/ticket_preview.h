#pragma once

#include "console/ticket_drawing.h"

#include <QDateTime>
#include <QString>

class ProgramOptions;
class RouteData;

// The ticket the console's preview shows for the stop shown last, without a window.
class TicketPreview
{
public:
    // Everything given must outlive the preview.
    TicketPreview(const ProgramOptions &options, const RouteData &route);

    // Whether a ticket is drawn for stop position stop: none before a stop is shown (0) or while
    // the options leave the preview unused.
    bool drawsTicketFor(int stop) const;
    // What the plug-in is given for that stop, at now, with the route set's kept date and the
    // chosen company.
    TicketDrawing ticket(int stop, const QString &previewDate, const QDateTime &now, int companyIndex) const;

private:
    const ProgramOptions &m_options;
    const RouteData &m_route;
};
