#pragma once

#include <chrono>
#include <functional>

// What drives the scroll of the strip: while started, it calls back with the time that has
// passed since the start or the previous call. The callback answers how long the strip will
// stay as it is, and the clock calls again once that time has passed, or after a frame when
// that is longer: a strip that does not move costs no wake-ups. Tests step a fake one.
class ScrollClock
{
public:
    using Tick = std::function<std::chrono::microseconds(std::chrono::microseconds elapsed)>;

    virtual ~ScrollClock() = default;

    // Starting again replaces the callback and counts from now.
    virtual void start(Tick onTick) = 0;
    virtual void stop() = 0;
    // Calls back at once with the time passed so far, and waits anew from the answer; for a
    // change the last answer did not foresee. Nothing while stopped.
    virtual void tickNow() = 0;
};
