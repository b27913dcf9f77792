#pragma once

#include "main_window/stop_display.h"

#include <QString>

#include <vector>

// What the route session drives on the LED panel.
class PanelDisplay
{
public:
    virtual ~PanelDisplay() = default;
    // What a stop writes into the fare cells, in its order.
    virtual void showStopCells(const std::vector<CellWrite> &writes) = 0;
    virtual void showStopName(const QString &name) = 0;
    // Every fare cell and the clock dark, the name gone, the clock stopped.
    virtual void blank() = 0;
    // The clock runs again where it is shown; the cells wait for the next stop.
    virtual void unblank() = 0;
    virtual void lightAllCells() = 0;
    virtual void zeroAllCells() = 0;
};
