#pragma once

#include "controls/scroll_clock.h"

#include <chrono>

// A scroll clock that ticks only when the test says how much time has passed.
class FakeScrollClock final : public ScrollClock
{
public:
    void start(Tick onTick) override { m_onTick = std::move(onTick); }
    void stop() override { m_onTick = nullptr; }
    void tickNow() override { advance(std::chrono::microseconds(0)); }

    bool running() const { return static_cast<bool>(m_onTick); }
    // How long the last tick said the strip would stay as it is.
    std::chrono::microseconds stillFor() const { return m_stillFor; }

    // One frame of that length; nothing happens while stopped.
    void advance(std::chrono::microseconds elapsed)
    {
        if (m_onTick)
            m_stillFor = m_onTick(elapsed);
    }

    // Frames of about 60 a second, the way the frame timer delivers them.
    void advanceInFrames(std::chrono::microseconds total)
    {
        constexpr std::chrono::microseconds frame(16667);
        for (; total > frame; total -= frame)
            advance(frame);
        advance(total);
    }

private:
    Tick m_onTick;
    std::chrono::microseconds m_stillFor{0};
};
