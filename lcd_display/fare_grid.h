#pragma once

#include <QSizeF>

// How the fare screen lays out its ticket numbers: the grid whose cells come out largest for the
// numbers to show, never with more rows than stay readable from the seats; numbers beyond one
// such grid go on further pages.
struct FareGrid
{
    int columns = 1;
    int rows = 1;

    int perPage() const { return columns * rows; }
    int pageCount(int count) const { return count <= 0 ? 1 : (count + perPage() - 1) / perPage(); }

    // screen: the area the cells share; cellAspect: width over height a cell needs for its
    // number and fares; maxRows: the most rows of cells that stay readable on that area.
    static FareGrid choose(int count, QSizeF screen, double cellAspect, int maxRows);

};
