#include "fare/fare_table.h"

FareTable::FareTable()
    : m_entries(Size)
{
}

const StopRecord &FareTable::at(int position) const
{
    return m_entries.at(static_cast<size_t>(position - 1));
}

void FareTable::ClearFareTable()
{
    for (StopRecord &entry : m_entries) {
        entry.StopName.clear();
        entry.TicketNumber = 0;
        entry.Fares.fill(0);
    }
}

bool FareTable::SetStopField(int position, int column, const QVariant &value)
{
    if (position < 1 || position > Size || column < NameColumn || column > LastColumn)
        return false;
    StopRecord &entry = m_entries[static_cast<size_t>(position - 1)];
    if (column == NameColumn)
        entry.StopName = value.toString();
    else if (column == TicketColumn)
        entry.TicketNumber = value.value<qint16>();
    else
        entry.Fares[static_cast<size_t>(column - FirstFareColumn)] = value.value<qint16>();
    return true;
}
