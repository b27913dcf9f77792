#pragma once

#include <QString>

#include <array>

// One stop of a route as the panel holds it.
struct StopRecord
{
    static constexpr int FareColumnCount = 150;

    QString StopName;
    qint16 TicketNumber = 0;
    std::array<qint16, FareColumnCount> Fares{};

    // Fare column 1..150, as the data files number them.
    qint16 fare(int column) const { return Fares.at(static_cast<size_t>(column - 1)); }
};
