#pragma once

#include <QtGlobal>

// Where the fare screen's turns stand a time after a stop was shown, for a picture drawn at a
// chosen moment rather than on the window's timers: the pages turn every page time, back to the
// first after the last, and the names change form every NameTurnMilliseconds.
namespace LcdTurns {

constexpr int NameTurnMilliseconds = 3000;

constexpr int pageAt(qint64 sinceShown, int pageSeconds, int pageCount)
{
    return pageCount <= 1 || pageSeconds <= 0 ? 0 : static_cast<int>(sinceShown / (pageSeconds * 1000LL) % pageCount);
}

constexpr int nameTurnAt(qint64 sinceShown)
{
    return static_cast<int>(sinceShown / NameTurnMilliseconds);
}

} // namespace LcdTurns
