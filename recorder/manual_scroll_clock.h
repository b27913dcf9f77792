#pragma once

#include "controls/scroll_clock.h"

#include <chrono>

// A scroll clock that runs on the time it is told, not the wall clock: the recorder moves it to
// each frame's time and each event's, so the strip stands where it would at that moment.
class ManualScrollClock final : public ScrollClock {
public:
    void start(Tick onTick) override { m_onTick = std::move(onTick); }
    void stop() override { m_onTick = nullptr; }
    void tickNow() override
    {
        if (m_onTick)
            m_onTick(std::chrono::microseconds(0));
    }

    // The time passed since the last move, handed to the strip; never backwards.
    void moveTo(std::chrono::microseconds time)
    {
        const std::chrono::microseconds elapsed = time - m_now;
        if (elapsed.count() <= 0)
            return;
        m_now = time;
        if (m_onTick)
            m_onTick(elapsed);
    }
    std::chrono::microseconds now() const { return m_now; }

private:
    Tick m_onTick;
    std::chrono::microseconds m_now{0};
};
