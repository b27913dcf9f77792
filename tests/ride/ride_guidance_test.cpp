/*
 * Checks the rule that takes the guidance now shown and one ride event and gives the guidance to
 * show next. Each row brings its own starting guidance, so the rows do not depend on one another.
 */
#include "ride/ride_guidance.h"

#include <gtest/gtest.h>

namespace {

using Guidance = DisplayState::RidePart::Guidance;
using Kind = RideEvent::Kind;

TEST(RideGuidance, AStopRequestHoldsThroughTheApproachUntilTheBusArrivesOrLeaves)
{
    struct Case
    {
        Guidance now;
        Kind event;
        Guidance after;
    };
    // A request outranks an approach, so an Approach after it changes nothing. Arrival, Departure
    // and LastStop lead back to Next. End leaves the guidance as it was.
    const Case cases[] = {
        {Guidance::Next, Kind::Approach, Guidance::Approaching},
        {Guidance::Approaching, Kind::StopRequest, Guidance::StopRequested},
        {Guidance::StopRequested, Kind::Approach, Guidance::StopRequested},
        {Guidance::StopRequested, Kind::Arrival, Guidance::Next},
        {Guidance::StopRequested, Kind::Departure, Guidance::Next},
        {Guidance::Approaching, Kind::Arrival, Guidance::Next},
        {Guidance::Approaching, Kind::LastStop, Guidance::Next},
        {Guidance::StopRequested, Kind::LastStop, Guidance::Next},
        {Guidance::Next, Kind::StopRequest, Guidance::StopRequested},
        {Guidance::Approaching, Kind::End, Guidance::Approaching},
        {Guidance::StopRequested, Kind::End, Guidance::StopRequested},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RideGuidance::after(c.now, c.event), c.after)
            << static_cast<int>(c.now) << " then event " << static_cast<int>(c.event);
}

} // namespace
