#pragma once

#include "controls/scroll_clock.h"

#include <QElapsedTimer>
#include <QTimer>

// The scroll clock of the running program: a timer at about 60 frames a second that runs
// only while a scroll does.
class FrameTimerClock final : public ScrollClock
{
public:
    FrameTimerClock();

    void start(Tick onTick) override;
    void stop() override;

private:
    void frame();

    QTimer m_timer;
    QElapsedTimer m_elapsed;
    std::chrono::microseconds m_last{0};
    Tick m_onTick;
};
