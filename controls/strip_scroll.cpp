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

void StripScroll::advance(std::chrono::microseconds elapsed)
{
    m_unspent += elapsed;
    for (;;) {
        if (m_phase != Phase::Rising) {
            if (m_unspent < m_pauseLeft) {
                m_pauseLeft -= m_unspent;
                m_unspent = {};
                return;
            }
            m_unspent -= m_pauseLeft;
            if (m_phase == Phase::FirstPause && m_strip.speed() == 0)
                m_strip.setSpeed(1);
            m_phase = Phase::Rising;
        }
        if (m_unspent < StepPeriod)
            return;
        m_unspent -= StepPeriod;
        step();
    }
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
