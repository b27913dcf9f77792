#pragma once

// The information digits of the options: which cell (1..60) shows the stop's number, its ticket
// number, the route number and a fare column's value. The numbers count from 1; 0 when nothing is
// chosen in their list.
struct InformationDigits
{
    bool stopOn = false;
    int stopCell = 1;
    bool stopFromZero = false;
    bool ticketOn = false;
    int ticketCell = 1;
    bool routeOn = false;
    int routeCell = 1;
    bool columnOn = false;
    int column = 1;  // fare column 1..150
    int columnCell = 1;
    bool operator==(const InformationDigits &) const = default;
};
