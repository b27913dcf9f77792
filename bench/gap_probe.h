#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

// The window thread's longest stall: a 1 ms timer records the widest gap between its ticks. A
// gap over 16 ms is a frame lost.
class GapProbe
{
public:
    GapProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_worstMs = std::max(m_worstMs, static_cast<double>(m_sinceTick.nsecsElapsed()) / 1e6);
            m_sinceTick.restart();
        });
        m_sinceTick.start();
        m_timer.start();
    }

    // The worst gap since the last call; the gap running now counts towards the next.
    double takeWorstMs()
    {
        const double worst = std::max(m_worstMs, static_cast<double>(m_sinceTick.nsecsElapsed()) / 1e6);
        m_worstMs = 0;
        m_sinceTick.restart();
        return worst;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    double m_worstMs = 0;
};
