#pragma once

#include <QString>

#include <array>
#include <optional>

// One stop of a route as the panel holds it.
struct StopRecord
{
    static constexpr int FareColumnCount = 150;

    QString StopName;
    qint16 TicketNumber = 0;
    std::array<qint16, FareColumnCount> Fares{};

    // Fare column 1..150, as the data files number them.
    qint16 fare(int column) const { return Fares.at(static_cast<size_t>(column - 1)); }
    // A column the options name, which may be none (a list with nothing chosen): no value then.
    std::optional<qint16> fareInColumn(int column) const
    {
        if (column < 1 || column > FareColumnCount)
            return std::nullopt;
        return fare(column);
    }
};
