/*
 * Counts the tickets of each numbering once, in the constructor; fits() and label() then answer
 * from the stored counts and need neither feed nor pattern again.
 */
#include "gtfs_window/ticket_numbering_choice.h"

#include "gtfs/gtfs_feed.h"
#include "gtfs/gtfs_pattern.h"

TicketNumberingChoice::TicketNumberingChoice(const GtfsFeed &feed, const GtfsPattern &pattern)
    : m_default(GtfsRouteImport::defaultNumbering(pattern))
{
    for (const TicketNumbering numbering : Numberings) {
        const std::vector<int> tickets = GtfsRouteImport::ticketNumbers(feed, pattern, numbering);
        // The number at the last stop is taken as the count, which relies on numbers that do not
        // fall along the pattern: 1, 1, 2, 3 counts 3.
        m_counts[indexOf(numbering)] = tickets.empty() ? 0 : tickets.back();
    }
}

int TicketNumberingChoice::ticketCount(TicketNumbering numbering) const
{
    return m_counts[indexOf(numbering)];
}

bool TicketNumberingChoice::fits(TicketNumbering numbering) const
{
    // A count equal to the maximum still fits.
    return ticketCount(numbering) <= GtfsRouteImport::MaxTicketNumbers;
}

QString TicketNumberingChoice::name(TicketNumbering numbering)
{
    switch (numbering) {
    case TicketNumbering::ByStop: return QStringLiteral("停留所ごと");
    case TicketNumbering::ByStage: return QStringLiteral("運賃区間ごと");
    case TicketNumbering::ByZone: break;
    }
    return QStringLiteral("ゾーンごと");
}

QString TicketNumberingChoice::label(TicketNumbering numbering) const
{
    const QString count = QString::number(ticketCount(numbering));
    if (fits(numbering))
        return name(numbering) + u"（" + count + u"枚）";
    return name(numbering) + u"（" + count + u"枚: 表示器の整理券番号は"
        + QString::number(GtfsRouteImport::MaxTicketNumbers) + u"までのため選べません）";
}

// m_counts is written and read through this one mapping, so its slots need only be distinct and
// below 3.
size_t TicketNumberingChoice::indexOf(TicketNumbering numbering)
{
    switch (numbering) {
    case TicketNumbering::ByStop: return 0;
    case TicketNumbering::ByStage: return 1;
    case TicketNumbering::ByZone: break;
    }
    return 2;
}
