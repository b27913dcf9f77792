/*
 * Copies the LED panel's state into the one the LCD draws, pairing stops with their read names and
 * turning arrivals and fares into showable values.
 */
#include "lcd_display/lcd_display_state.h"

#include <QTime>

LcdDisplayState LcdDisplayState::of(const DisplayState &display, const std::vector<LcdStopName> &names)
{
    LcdDisplayState state;
    state.blanked = display.blanked;
    state.routeNumber = display.routeNumber;
    state.lateNight = display.lateNight;
    state.shownStop = display.shownStop;
    state.stops.reserve(static_cast<size_t>(display.stopNames.size()));
    for (qsizetype index = 0; index < display.stopNames.size(); ++index) {
        const QString &written = display.stopNames.at(index);
        const size_t at = static_cast<size_t>(index);
        // The names may still be missing, or belong to another list, so one is taken only where
        // its written form matches at the same index.
        if (at < names.size() && names[at].written == written)
            state.stops.push_back(names[at]);
        else
            state.stops.push_back({written, {}, {}});
    }
    if (display.ride) {
        state.guidance = display.ride->guidance;
        // Times past midnight wrap: 90,000,000 ms (25:00) leaves 3,600,000 and reads "01:00". A
        // negative time becomes an empty text, which keeps the list's indexes equal to the stops'.
        for (const qint64 due : display.ride->arrivals)
            state.arrivals << (due < 0 ? QString() : QTime::fromMSecsSinceStartOfDay(int(due % 86'400'000)).toString(u"HH:mm"));
    }
    state.fares.reserve(display.fares.size());
    for (const std::optional<qint32> &fare : display.fares) {
        // An empty optional is unequal to -1, so it falls through to the last branch along with 0
        // and the other negative values.
        if (fare == -1)
            state.fares.emplace_back(0);
        else if (fare && *fare > 0)
            state.fares.emplace_back(*fare);
        else
            state.fares.emplace_back(std::nullopt);
    }
    return state;
}
