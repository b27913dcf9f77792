/*
 * Works out the band's next state from its present one and the event's kind alone; the caller
 * keeps the state between events.
 */
#include "ride/ride_guidance.h"

namespace RideGuidance {

DisplayState::RidePart::Guidance after(DisplayState::RidePart::Guidance now, RideEvent::Kind event)
{
    using Guidance = DisplayState::RidePart::Guidance;
    switch (event) {
    case RideEvent::Kind::Departure:
    case RideEvent::Kind::Arrival:
    case RideEvent::Kind::LastStop: return Guidance::Next;
    case RideEvent::Kind::Approach: return now == Guidance::StopRequested ? now : Guidance::Approaching;
    case RideEvent::Kind::StopRequest: return Guidance::StopRequested;
    // The band stays as the arrival at the last stop left it.
    case RideEvent::Kind::End: return now;
    }
    return now;
}

} // namespace RideGuidance
