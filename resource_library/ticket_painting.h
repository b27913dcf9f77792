#pragma once

#include "resource_library/ticket_fields.h"
#include "resource_library/ticket_plugin.h"

class QPainter;

// Draws the plug-in's ticket with its top-left corner at the painter's origin, item by item.
// A barcode whose data its symbology cannot carry is left out.
void paintTicket(QPainter &painter, const TicketPlugin &plugin, const TicketFields &fields);
