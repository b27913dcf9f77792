#pragma once

#include "controls/scroll_clock.h"

#include <QElapsedTimer>
#include <QTimer>

// The scroll clock of the running program: a timer that runs only while a scroll does, and
// wakes when the strip next moves, at most about 60 times a second.
class FrameTimerClock final : public ScrollClock
{
public:
    static constexpr std::chrono::milliseconds FrameInterval{16};

    FrameTimerClock();

    void start(Tick onTick) override;
    void stop() override;
    void tickNow() override;

private:
    void frame();

    QTimer m_timer;
    QElapsedTimer m_elapsed;
    std::chrono::microseconds m_last{0};
    Tick m_onTick;
    bool m_running = false;
};
