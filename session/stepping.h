#pragma once

#include "fare/route_data.h"
#include "fare/stop_record.h"
#include "settings/program_options.h"

#include <optional>

// The two stepping commands, "データ戻し" and "データ送り".
enum class Step { Back, Forward };

// Moves CurrentStop one stop back or forward. False at either end, where nothing moves.
bool stepCurrentStop(RouteData &route, Step step);

// The sound of a step onto stop: the one stepping sound, or by the rule's fare column of the
// stop, 1, 2 and 3 each giving its sound and any other value none.
std::optional<SoundSlot> steppingSoundSlot(const SteppingSoundRule &rule, const StopRecord &stop);
