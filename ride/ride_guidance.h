#pragma once

#include "fare/display_state.h"
#include "ride/ride_event.h"

// What the LCD's guidance band says after an event of the ride: a stop request holds until the
// bus arrives or leaves, through the announcement that it is near.
namespace RideGuidance {

DisplayState::RidePart::Guidance after(DisplayState::RidePart::Guidance now, RideEvent::Kind event);

} // namespace RideGuidance
