#include "controls/frame_timer_clock.h"

FrameTimerClock::FrameTimerClock()
{
    m_timer.setInterval(16);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { frame(); });
}

void FrameTimerClock::start(Tick onTick)
{
    m_onTick = std::move(onTick);
    m_elapsed.start();
    m_last = std::chrono::microseconds(0);
    m_timer.start();
}

void FrameTimerClock::stop()
{
    m_timer.stop();
}

void FrameTimerClock::frame()
{
    // Measured from the start, so the rounding of one frame does not add up over many.
    const std::chrono::microseconds now(m_elapsed.nsecsElapsed() / 1000);
    const std::chrono::microseconds elapsed = now - m_last;
    m_last = now;
    m_onTick(elapsed);
}
