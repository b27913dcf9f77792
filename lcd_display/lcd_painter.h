#pragma once

#include "lcd_display/fare_grid.h"
#include "lcd_display/lcd_display_state.h"
#include "lcd_display/lcd_moment.h"
#include "lcd_display/lcd_settings.h"

#include <QRectF>
#include <QSizeF>

class QPainter;
struct LcdPaintCache;

// Draws the LCD's screens with vector text and shapes at any size: the fare screen (every ticket
// number with its fare, a page at a time) and the guidance screen (the next stop large, the
// stops after it, the clock), side by side as two 16:9 screens, or on one 16:9 screen.
class LcdPainter
{
public:
    static constexpr double ScreenAspect = 16.0 / 9.0;
    // Width over height of a cell: its number above, its fares below.
    static constexpr double CellAspect = 1.6;
    // A cell is never lower than this share of the screen's height (with the child's fare, a
    // line more), so its fare stays readable from the seats; more numbers than fit go on
    // further pages.
    static constexpr double MinCellHeight = 0.15;
    static constexpr double MinCellHeightWithChildFares = 0.19;

    static double aspect(bool twoScreens) { return twoScreens ? 2 * ScreenAspect : ScreenAspect; }
    // The largest area of the screens' aspect in the middle of the window's area.
    static QRectF contentRect(QSizeF area, bool twoScreens);
    // The grid the fare screen lays the state's numbers out in when drawn on area.
    static FareGrid fareGrid(int ticketCount, QSizeF area, const LcdSettings &settings);

    // cache keeps what was drawn for the paints after it.
    static void paint(QPainter &painter, QSizeF area, const LcdDisplayState &state,
                      const LcdSettings &settings, const LcdMoment &moment, LcdPaintCache &cache);
};
