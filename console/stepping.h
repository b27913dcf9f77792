#pragma once

#include "fare/route_data.h"
#include "fare/stop_record.h"
#include "settings/program_options.h"

#include <optional>

// Moves CurrentStop one stop back (index 0) or forward (index 1). False at either end, where
// nothing moves.
bool stepCurrentStop(RouteData &route, int index);

// The sound of a step onto stop: the one stepping sound, or by the rule's fare column of the
// stop, 1, 2 and 3 each giving its sound and any other value none.
std::optional<SoundSlot> steppingSoundSlot(const SteppingSoundRule &rule, const StopRecord &stop);
