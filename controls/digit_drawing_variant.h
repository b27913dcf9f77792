#pragma once

#include <QtGlobal>

// What a cell fixes once at creation from the operating system's version. Windows 9x and NT 4
// drew thin digits one pixel apart; every other system, ours included, draws them bold.
struct DigitDrawingVariant
{
    qint16 CharExtra = 0;
    bool DigitBold = true;

    bool operator==(const DigitDrawingVariant &) const = default;
};
