#pragma once

#include <chrono>
#include <functional>

// What drives the scroll of the strip: while started, it calls back about once a frame with
// the time that has passed since the start or the previous call. Tests step a fake one.
class ScrollClock
{
public:
    using Tick = std::function<void(std::chrono::microseconds elapsed)>;

    virtual ~ScrollClock() = default;

    // Starting again replaces the callback and counts from now.
    virtual void start(Tick onTick) = 0;
    virtual void stop() = 0;
};
