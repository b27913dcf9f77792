#pragma once

#include "resource_library/ticket_fields.h"
#include "resource_library/ticket_plugin.h"

#include <QString>

class QPainter;

// Draws the plug-in's ticket with its top-left corner at the painter's origin, item by item.
// A barcode whose data its symbology cannot carry is left out. A ticket whose texts or covered
// pixels pass the plug-in's bounds is not drawn at all: the result says why, empty when drawn.
QString paintTicket(QPainter &painter, const TicketPlugin &plugin, const TicketFields &fields);
