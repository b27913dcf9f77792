#include "lcd_display/fare_grid.h"

#include <algorithm>

FareGrid FareGrid::choose(int count, QSizeF screen, double cellAspect, int maxRows)
{
    if (screen.isEmpty() || cellAspect <= 0 || maxRows < 1)
        return {};
    // The cell height a grid gives, its width bound by the aspect.
    const auto cellHeight = [&](int columns, int rows) {
        return std::min(screen.height() / rows, screen.width() / columns / cellAspect);
    };
    // The smallest readable cell is that of maxRows rows; as many columns of it as fit.
    const int widestColumns = std::max(1, static_cast<int>(screen.width() / (cellAspect * screen.height() / maxRows)));
    const FareGrid fullPage{widestColumns, maxRows};
    if (count > fullPage.perPage())
        return fullPage;
    FareGrid best = fullPage;
    double bestHeight = 0;
    for (int columns = 1; columns <= std::max(count, 1) && columns <= widestColumns; ++columns) {
        const int rows = (std::max(count, 1) + columns - 1) / columns;
        if (rows > maxRows)
            continue;
        const double height = cellHeight(columns, rows);
        const bool larger = height > bestHeight * (1 + 1e-9);
        // Of two grids with cells as large, the one with fewer empty cells.
        const bool asLarge = !larger && height >= bestHeight * (1 - 1e-9);
        if (larger || (asLarge && columns * rows < best.perPage())) {
            best = {columns, rows};
            bestHeight = height;
        }
    }
    return best;
}
