#pragma once

#include "ride/ride_event.h"

// What a ride asks of the console around it: its voice and its chime.
class RideSessionHost
{
public:
    virtual ~RideSessionHost() = default;
    // The event's Japanese texts (after the sound that goes before them, for the announcement
    // file's entries), then english when it is not empty.
    virtual void announce(const RideEvent &event, const QString &english) = 0;
    // The stop request's chime, on a channel of its own.
    virtual void playStopRequestChime() = 0;
};
