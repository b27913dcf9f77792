#pragma once

#include "resource_library/ticket_item.h"

#include <QByteArray>
#include <QImage>

// The bars of data in that symbology, one pixel per module, black on white and without the
// human-readable line; a null image when the symbology cannot carry the data.
QImage barcodePicture(TicketItem::Symbology symbology, const QByteArray &data);
