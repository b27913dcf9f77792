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

// The frame the panel's picture draws around a cell: its lines on the pixels next to the cell,
// since some captions have only one free row between a cell above and their own label.
QRect frameRect(int position);

// The first pixel row of a caption's text: one black row under the frame of the cell above it,
// and never above its label.
int captionTextTop(int position);

} // namespace PanelGrid
