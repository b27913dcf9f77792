#include "controls/strip_scroll.h"

#include "controls/strip_engine.h"

#include <QtMath>

#include <algorithm>

StripScroll::StripScroll(StripEngine &strip)
    : m_strip(strip)
{
    startPause(Phase::FirstPause);
}

void StripScroll::startPause(Phase pause)
{
    m_phase = pause;
    m_pauseLeft = std::chrono::milliseconds(std::max(0, m_strip.scrollStartWait()));
    m_pos = m_strip.viewHeight();
}

std::chrono::microseconds StripScroll::advance(std::chrono::microseconds elapsed)
{
    m_unspent += elapsed;
    for (;;) {
        if (m_phase != Phase::Rising) {
            if (m_unspent < m_pauseLeft) {
                m_pauseLeft -= m_unspent;
                m_unspent = {};
                // Speed 0 becomes 1 when the first pause ends.
                const bool raised = m_phase == Phase::FirstPause && m_strip.speed() == 0;
                return m_pauseLeft + timeToNextMove(raised ? 1 : m_strip.speed());
            }
            m_unspent -= m_pauseLeft;
            if (m_phase == Phase::FirstPause && m_strip.speed() == 0)
                m_strip.storeSpeed(1);
            m_phase = Phase::Rising;
        }
        if (m_unspent < StepPeriod)
            return timeToNextMove(m_strip.speed());
        m_unspent -= StepPeriod;
        step();
    }
}

// Whether the strip moves at a step is a matter of where it lies as a whole pixel, and of
// whether it has passed the frame.
bool StripScroll::movesAt(double pos) const
{
    const int top = qRound(pos);
    return top != m_strip.namePictureTop()
        || top + m_strip.namePicture().height() <= -m_strip.viewHeight();
}

void StripScroll::step()
{
    m_pos -= m_strip.speed() / 200.0;
    // The window system places the strip at whole pixels.
    const int top = qRound(m_pos);
    m_strip.moveNamePicture(top);
    const int viewHeight = m_strip.viewHeight();
    if (top + m_strip.namePicture().height() <= -viewHeight) {
        m_strip.moveNamePicture(viewHeight);
        startPause(Phase::Pause);
    }
}

std::chrono::microseconds StripScroll::timeToNextMove(qint16 speed) const
{
    // Stepped as step() steps, so that rounding cannot make the two disagree. Speed 0 never
    // moves the strip: then a look once a second is enough, and a new speed asks at once.
    constexpr int MostSteps = 2000;
    double pos = m_pos;
    int steps = 1;
    for (; steps < MostSteps; ++steps) {
        pos -= speed / 200.0;
        if (movesAt(pos))
            break;
    }
    return steps * StepPeriod - m_unspent;
}
