#include "fare/display_state.h"

#include "fare/route_data.h"

#include <algorithm>

qint32 lateNightFare(qint32 fare, bool lateNight)
{
    return lateNight && fare != -1 ? 2 * fare : fare;
}

DisplayState DisplayState::of(const RouteData &route, int shownStop, bool lateNight, bool blanked)
{
    DisplayState state;
    state.routeNumber = route.RouteNumber;
    state.lateNight = lateNight;
    state.blanked = blanked;
    const int stopCount = std::clamp<int>(route.StopCount, 0, FareTable::Size);
    const FareTable &table = route.fareTable();
    int tickets = 0;
    state.stopNames.reserve(stopCount);
    for (int position = 1; position <= stopCount; ++position) {
        const StopRecord &stop = table.at(position);
        tickets = std::max<int>(tickets, stop.TicketNumber);
        state.stopNames.push_back(stop.StopName);
    }
    state.ticketCount = std::min(tickets, MaxTicketNumbers);
    state.shownStop = shownStop >= 1 && shownStop <= stopCount ? shownStop : 0;
    state.fares.assign(static_cast<size_t>(state.ticketCount), std::nullopt);
    if (state.shownStop == 0)
        return state;
    const StopRecord &stop = table.at(state.shownStop);
    const int lastColumn = std::min(state.ticketCount, StopRecord::FareColumnCount);
    for (int ticket = std::max<int>(route.SectionNumber, 1); ticket <= lastColumn; ++ticket)
        state.fares[static_cast<size_t>(ticket - 1)] = lateNightFare(stop.fare(ticket), lateNight);
    return state;
}
