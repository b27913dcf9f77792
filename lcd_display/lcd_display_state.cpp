/*
 * Takes a snapshot of what the LCD shows: one pass over the stops collects names and the highest
 * ticket number, a second over the shown stop's fare columns fills in the fares. The first pass
 * has to finish before the fares, because the highest ticket number sets their size.
 */
#include "lcd_display/lcd_display_state.h"

#include "fare/route_data.h"

#include <algorithm>

LcdDisplayState LcdDisplayState::of(const RouteData &route, int shownStop, bool lateNight, bool blanked,
                                    const std::vector<LcdStopName> &names)
{
    LcdDisplayState state;
    state.blanked = blanked;
    state.routeNumber = route.RouteNumber;
    state.lateNight = lateNight;
    // Clamped to the table, so that the positions used below stay within it.
    const int stopCount = std::clamp<int>(route.StopCount, 0, FareTable::Size);
    const FareTable &table = route.fareTable();
    int tickets = 0;
    state.stops.reserve(static_cast<size_t>(stopCount));
    for (int position = 1; position <= stopCount; ++position) {
        const StopRecord &stop = table.at(position);
        tickets = std::max<int>(tickets, stop.TicketNumber);
        const size_t index = static_cast<size_t>(position - 1);
        // A name is taken only if its written form is still that of the stop, so names read for
        // another route are not shown.
        if (index < names.size() && names[index].written == stop.StopName)
            state.stops.push_back(names[index]);
        else
            state.stops.push_back({stop.StopName, {}, {}});
    }
    state.shownStop = shownStop >= 1 && shownStop <= stopCount ? shownStop : 0;
    tickets = std::min(tickets, MaxTicketNumbers);
    state.fares.assign(static_cast<size_t>(tickets), std::nullopt);
    if (state.shownStop == 0)
        return state;
    const StopRecord &stop = table.at(state.shownStop);
    // Bounded by both the size of fares and the number of fare columns.
    const int lastColumn = std::min(tickets, StopRecord::FareColumnCount);
    // With section 3, tickets 1 and 2 keep no fare.
    for (int ticket = std::max<int>(route.SectionNumber, 1); ticket <= lastColumn; ++ticket) {
        const int fare = stop.fare(ticket);
        std::optional<int> &shown = state.fares[static_cast<size_t>(ticket - 1)];
        // -1 becomes a fare of 0 yen; a stored 0 leaves the entry empty. Late at night a fare of
        // 210 is shown as 420.
        if (fare == -1)
            shown = 0;
        else if (fare > 0)
            shown = lateNight ? 2 * fare : fare;
    }
    return state;
}
