/*
 * Turns the set route's table into what the fare displays show. ofRoute() takes the names and the
 * ticket count, and showStop() then fills in one stop's fares using both, so it must be given a
 * state made of the same route; of() does the two in that order.
 */
#include "fare/display_state.h"

#include "fare/route_data.h"

#include <algorithm>
#include <chrono>

qint32 lateNightFare(qint32 fare, bool lateNight)
{
    // -1 is a marker, not an amount; doubled it would become -2 and lose its meaning.
    return lateNight && fare != -1 ? 2 * fare : fare;
}

DisplayState DisplayState::ofRoute(const RouteData &route)
{
    DisplayState state;
    state.routeNumber = route.RouteNumber;
    const int stopCount = std::clamp<int>(route.StopCount, 0, FareTable::Size);
    const FareTable &table = route.fareTable();
    // Starting from 0 keeps the count from going negative when the stops' ticket numbers do.
    int tickets = 0;
    state.stopNames.reserve(stopCount);
    for (int position = 1; position <= stopCount; ++position) {
        const StopRecord &stop = table.at(position);
        tickets = std::max<int>(tickets, stop.TicketNumber);
        state.stopNames.push_back(stop.StopName);
    }
    state.ticketCount = std::min(tickets, MaxTicketNumbers);
    return state;
}

void DisplayState::showStop(const RouteData &route, int shownStop, bool lateNight)
{
    this->lateNight = lateNight;
    this->shownStop = shownStop >= 1 && shownStop <= stopNames.size() ? shownStop : 0;
    // Every fare is emptied first, so none of the previous stop's stay, even when no stop is
    // shown.
    fares.assign(static_cast<size_t>(ticketCount), std::nullopt);
    if (this->shownStop == 0)
        return;
    const StopRecord &stop = route.fareTable().at(this->shownStop);
    const int lastColumn = std::min(ticketCount, StopRecord::FareColumnCount);
    // With section 3 and 5 tickets, indexes 0 and 1 stay empty and 2 to 4 are filled. A section
    // below 1 starts at ticket 1, as index -1 would otherwise be written.
    for (int ticket = std::max<int>(route.SectionNumber, 1); ticket <= lastColumn; ++ticket)
        fares[static_cast<size_t>(ticket - 1)] = lateNightFare(stop.fare(ticket), lateNight);
}

DisplayState DisplayState::of(const RouteData &route, int shownStop, bool lateNight, bool blanked)
{
    DisplayState state = ofRoute(route);
    state.blanked = blanked;
    state.showStop(route, shownStop, lateNight);
    return state;
}

qint64 DisplayState::RidePart::steadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
