#pragma once

#include "main_window/panel_window.h"

// The panel window's own widgets, for tests that look at one cell or label as the user sees it.
class PanelWindowProbe
{
public:
    explicit PanelWindowProbe(const PanelWindow &panel)
        : m_panel(panel)
    {
    }

    SegmentDigit *fareCell(int index) const { return m_panel.fareCell(index); }
    SegmentDigit *clockCell(int index) const { return m_panel.clockCell(index); }
    QLabel *ticketNumberLabel(int index) const { return m_panel.ticketNumberLabel(index); }
    QTimer *clockTimer() const { return m_panel.clockTimer(); }

private:
    const PanelWindow &m_panel;
};
