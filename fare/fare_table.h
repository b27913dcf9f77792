#pragma once

#include "fare/stop_record.h"

#include <QString>

#include <vector>

// The stops of the loaded route at positions 1..301, one block for the whole run.
class FareTable
{
public:
    static constexpr int Size = 301;
    static constexpr int NameColumn = 1;
    static constexpr int TicketColumn = 2;
    static constexpr int FirstFareColumn = 3;
    static constexpr int LastColumn = FirstFareColumn + StopRecord::FareColumnCount - 1;

    FareTable();

    // Position 1..301.
    const StopRecord &at(int position) const;

    void clear() { clearFrom(1); }
    // Empties positions from position on.
    void clearFrom(int position);
    // Column 1 is the name, 2 the ticket number, 3..152 fare columns 1..150. False when the
    // position or the column is out of range, or the column holds the other kind of value;
    // nothing is changed then.
    [[nodiscard]] bool setStopField(int position, int column, const QString &value);
    [[nodiscard]] bool setStopField(int position, int column, qint16 value);
    // A whole stop at a position known to lie in the table (1..Size); fillFares writes the
    // fares straight into the table's entry.
    template <typename FillFares>
    void setStop(int position, QString name, qint16 ticketNumber, FillFares &&fillFares)
    {
        StopRecord &entry = m_entries.at(static_cast<size_t>(position - 1));
        entry.StopName = std::move(name);
        entry.TicketNumber = ticketNumber;
        fillFares(entry.Fares);
    }

private:
    std::vector<StopRecord> m_entries;
};
