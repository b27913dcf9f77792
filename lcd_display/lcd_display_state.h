#pragma once

#include "fare/display_state.h"
#include "lcd_display/lcd_stop_name.h"

#include <optional>
#include <vector>

// What the LCD shows of the display state the LED panel shows: the route's stops, the stop
// shown and each ticket number's fare to it.
struct LcdDisplayState
{
    static constexpr int MaxTicketNumbers = DisplayState::MaxTicketNumbers;

    bool blanked = false;
    QString routeNumber;
    int shownStop = 0; // 1-based, 0 before any stop is shown
    bool lateNight = false;
    std::vector<LcdStopName> stops; // the route's, in order
    // Ticket number t's adult fare at index t - 1, late night doubled; none where the panel
    // shows no fare.
    std::vector<std::optional<int>> fares;
    // While a ride runs: what the guidance screen says of the next stop, and by stop "HH:MM"
    // when the bus is due there, empty for no time.
    DisplayState::RidePart::Guidance guidance = DisplayState::RidePart::Guidance::Next;
    QStringList arrivals;

    bool showsStop() const { return !blanked && shownStop >= 1 && shownStop <= static_cast<int>(stops.size()); }
    int ticketCount() const { return static_cast<int>(fares.size()); }

    // Every ticket number of the display. A number has no fare below the section, beyond the
    // fare columns and where its fare is 0; −1, the panel's shown zero fare, is 0 yen. names:
    // the route's stops' names in all forms; missing ones take the written name alone.
    static LcdDisplayState of(const DisplayState &display, const std::vector<LcdStopName> &names);

    friend bool operator==(const LcdDisplayState &, const LcdDisplayState &) = default;
};
