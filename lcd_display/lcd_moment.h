#pragma once

#include <QTime>

// What changes on the LCD with time alone: the fare page up, the turn of the names'
// alternation, the clock.
struct LcdMoment
{
    int page = 0;     // 0-based
    int nameTurn = 0; // 0 shows every name as written
    QTime clock;
};
