#pragma once

#include <QRect>

// Where the 60 ticket-number positions lie on the panel, in pixels. Position k = 10 r + c + 1
// for row r = 0..5 and column c = 0..9.
namespace PanelGrid {

constexpr int Rows = 6;
constexpr int Columns = 10;
constexpr int Positions = Rows * Columns;

QRect cellRect(int position);
QRect labelRect(int position);

} // namespace PanelGrid
