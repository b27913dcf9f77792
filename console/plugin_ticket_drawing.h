#pragma once

#include "console/ticket_drawing.h"

class QImage;

// The ticket drawn into the picture by the plug-in it names, through the plug-in host.
void drawTicketThroughPlugin(const TicketDrawing &ticket, QImage &picture);
