/*
 * Keeps the route's stops in a block of fixed length: clearing empties entries but never removes
 * them, so references from at() stay valid. Positions count from 1 and are shifted by one for the
 * vector.
 */
#include "fare/fare_table.h"

FareTable::FareTable()
    : m_entries(Size)
{
}

const StopRecord &FareTable::at(int position) const
{
    // The vector's own check throws for a position outside the table; 0 wraps to a huge index and
    // is caught too.
    return m_entries.at(static_cast<size_t>(position - 1));
}

void FareTable::clearFrom(int position)
{
    // A position below 1 clears the whole table, and 302 clears nothing, which is what a full
    // table of 301 stops asks for.
    for (size_t at = static_cast<size_t>(std::max(position, 1) - 1); at < m_entries.size(); ++at) {
        StopRecord &entry = m_entries[at];
        entry.StopName.clear();
        entry.TicketNumber = 0;
        entry.Fares.fill(0);
    }
}

bool FareTable::setStopField(int position, int column, const QString &value)
{
    if (position < 1 || position > Size || column != NameColumn)
        return false;
    m_entries[static_cast<size_t>(position - 1)].StopName = value;
    return true;
}

bool FareTable::setStopField(int position, int column, qint16 value)
{
    if (position < 1 || position > Size || column < TicketColumn || column > LastColumn)
        return false;
    StopRecord &entry = m_entries[static_cast<size_t>(position - 1)];
    // Column 3 is fare index 0 and column 152 is index 149.
    if (column == TicketColumn)
        entry.TicketNumber = value;
    else
        entry.Fares[static_cast<size_t>(column - FirstFareColumn)] = value;
    return true;
}

