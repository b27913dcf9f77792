#pragma once

#include <QtGlobal>

#include <chrono>

class StripEngine;

// One scroll of a long name through the frame, run over the time a scroll clock reports:
// a pause with the strip below the frame, then the rise of Speed/200 pixel a step at 2000
// steps a second, and a new pause once the name has travelled one frame height above the
// window. Speed is read at every step, ScrollStartWait at the start of every pause.
class StripScroll
{
public:
    static constexpr std::chrono::microseconds StepPeriod{500};

    // Starts with the first pause; the strip is already below the frame.
    explicit StripScroll(StripEngine &strip);

    // Answers how long the strip will stay where it is now.
    std::chrono::microseconds advance(std::chrono::microseconds elapsed);

private:
    enum class Phase { FirstPause, Pause, Rising };

    void startPause(Phase pause);
    void step();
    bool movesAt(double pos) const;
    // From the present position at a steady speed.
    std::chrono::microseconds timeToNextMove(qint16 speed) const;

    StripEngine &m_strip;
    Phase m_phase = Phase::FirstPause;
    std::chrono::microseconds m_pauseLeft{0};
    std::chrono::microseconds m_unspent{0};
    double m_pos = 0;
};
