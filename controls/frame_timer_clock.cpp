#include "controls/frame_timer_clock.h"

#include <algorithm>

FrameTimerClock::FrameTimerClock()
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire early, before the strip is due to move, and so wake twice.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { frame(); });
}

void FrameTimerClock::start(Tick onTick)
{
    m_onTick = std::move(onTick);
    m_elapsed.start();
    m_last = std::chrono::microseconds(0);
    m_running = true;
    m_timer.start(FrameInterval);
}

void FrameTimerClock::stop()
{
    m_running = false;
    m_timer.stop();
}

void FrameTimerClock::tickNow()
{
    if (!m_running)
        return;
    m_timer.stop();
    frame();
}

void FrameTimerClock::frame()
{
    // Measured from the start, so the rounding of one frame does not add up over many.
    const std::chrono::microseconds now(m_elapsed.nsecsElapsed() / 1000);
    const std::chrono::microseconds elapsed = now - m_last;
    m_last = now;
    const std::chrono::microseconds still = m_onTick(elapsed);
    if (!m_running)
        return;
    // Rounded up, so the next call finds the move due.
    m_timer.start(std::max(FrameInterval, std::chrono::ceil<std::chrono::milliseconds>(still)));
}
