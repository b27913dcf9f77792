/*
 * Moves the current stop within the route and picks the step's sound.
 */
#include "console/stepping.h"

bool stepCurrentStop(RouteData &route, int index)
{
    if (index == 0) {
        if (route.CurrentStop == 0)
            return false;
        --route.CurrentStop;
        return true;
    }
    // With five stops, 3 becomes 4 and 4 stays.
    if (route.CurrentStop + 1 >= route.StopCount)
        return false;
    ++route.CurrentStop;
    return true;
}

std::optional<int> steppingSoundSlot(bool always, const StopRecord &stop, int column)
{
    if (always)
        return 7;
    // Fares 1 to 3 give slots 8 to 10.
    const qint16 value = stop.fare(column);
    if (value >= 1 && value <= 3)
        return 7 + value;
    return std::nullopt;
}
