/*
 * Converts a position from 1 to 60 into pixel rectangles, using tables because the spacing is
 * uneven. Labels, cells and frames share one row and column calculation.
 */
#include "main_window/panel_grid.h"

#include <algorithm>
#include <array>

namespace PanelGrid {
namespace {

constexpr std::array<int, Columns> CellLeft{95, 153, 210, 268, 326, 383, 441, 499, 556, 614};
constexpr std::array<int, Columns> LabelLeft{95, 153, 210, 268, 325, 383, 440, 498, 555, 613};
constexpr std::array<int, Rows> LabelTop{25, 63, 100, 137, 174, 211};
constexpr std::array<int, Rows> CellTop{40, 78, 116, 152, 189, 225};

size_t row(int position)
{
    // Position 25 gives 24 / 10 = row 2 and 24 % 10 = column 4.
    return static_cast<size_t>((position - 1) / Columns);
}

size_t column(int position)
{
    return static_cast<size_t>((position - 1) % Columns);
}

} // namespace

QRect cellRect(int position)
{
    // at() throws for positions outside 1 to 60: 0 fails on its column, 61 on its row.
    return {CellLeft.at(column(position)), CellTop.at(row(position)), 52, 20};
}

QRect labelRect(int position)
{
    return {LabelLeft.at(column(position)), LabelTop.at(row(position)), 52, 16};
}

QRect frameRect(int position)
{
    return cellRect(position).adjusted(-1, -1, 1, 1);
}

int captionTextTop(int position)
{
    const int labelTop = labelRect(position).top();
    if (position <= Columns)
        return labelTop;
    // For position 31 the frame above ends at 136, so 138 wins over the label's 137.
    return std::max(labelTop, frameRect(position - Columns).bottom() + 2);
}

} // namespace PanelGrid
