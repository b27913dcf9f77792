#pragma once

#include "controls/stop_name_strip.h"

// Holds the strip's scroll while it lives: a modal dialog stops the name where it is, and the
// name goes on from there when the dialog has closed.
class ScrollHold
{
public:
    explicit ScrollHold(StopNameStrip &strip)
        : m_strip(strip)
    {
        m_strip.holdScroll();
    }
    ~ScrollHold() { m_strip.resumeScroll(); }

    ScrollHold(const ScrollHold &) = delete;
    ScrollHold &operator=(const ScrollHold &) = delete;

private:
    StopNameStrip &m_strip;
};
