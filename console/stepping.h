#pragma once

#include "fare/route_data.h"
#include "fare/stop_record.h"

#include <optional>

// Moves CurrentStop one stop back (index 0) or forward (index 1). False at either end, where
// nothing moves.
bool stepCurrentStop(RouteData &route, int index);

// The sound slot (txtSelectSound index) of a step onto stop: 7 when the options always play
// one sound, otherwise by fare column `column` of the stop, 1, 2 and 3 giving 8, 9 and 10 and
// any other value no sound.
std::optional<int> steppingSoundSlot(bool always, const StopRecord &stop, int column);
