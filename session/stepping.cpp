/*
 * Moves the route's zero-based CurrentStop within its stops and picks the sound for the stop
 * reached.
 */
#include "session/stepping.h"

bool stepCurrentStop(RouteData &route, Step step)
{
    if (step == Step::Back) {
        if (route.CurrentStop == 0)
            return false;
        --route.CurrentStop;
        return true;
    }
    // With StopCount 5 the last CurrentStop is 4: 4 + 1 reaches 5 and nothing moves.
    if (route.CurrentStop + 1 >= route.StopCount)
        return false;
    ++route.CurrentStop;
    return true;
}

std::optional<SoundSlot> steppingSoundSlot(const SteppingSoundRule &rule, const StopRecord &stop)
{
    if (!rule.byFareColumn)
        return SoundSlot::Stepping;
    // A column without a value counts as 0 and so is silent.
    switch (stop.fareInColumn(rule.fareColumn).value_or(0)) {
    case 1:
        return SoundSlot::SteppingColumnValue1;
    case 2:
        return SoundSlot::SteppingColumnValue2;
    case 3:
        return SoundSlot::SteppingColumnValue3;
    default:
        return std::nullopt;
    }
}
