#pragma once

#include <QtGlobal>

// What a ticket plug-in says about itself. Only the preview size and the company count change
// what the program does; the rest is shown as given.
struct PlgInfo
{
    qint32 PlgReserved = 0;
    qint32 PreviewWidth = 0;
    qint32 PreviewHeight = 0;
    qint32 CanPrintDate = 0;
    qint32 CanPrintTime = 0;
    qint32 CanPrintRoute = 0;
    qint32 CanPrintStopName = 0;
    qint32 CanPrintBarcode = 0;
    qint32 BarcodeCount = 0;
    qint32 MaxRouteNumber = 0;
    qint32 BarcodeRouteMethod = 0;  // 1: serial numbering, else route number and direction flag
    qint32 StopRangeFirst = 0;
    qint32 StopRangeLast = 0;
    qint32 CorpCount = 0;
};
