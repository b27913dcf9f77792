#pragma once

#include "gtfs/gtfs_route_import.h"

#include <QString>

#include <array>

class GtfsFeed;
struct GtfsPattern;

// The three ways of numbering a pattern's tickets side by side: how many ticket numbers each
// gives, which of them the panel's 60 cells can hold, and the one the import takes unless told.
class TicketNumberingChoice
{
public:
    using TicketNumbering = GtfsRouteImport::TicketNumbering;
    static constexpr std::array<TicketNumbering, 3> Numberings{
        TicketNumbering::ByStop, TicketNumbering::ByStage, TicketNumbering::ByZone};

    TicketNumberingChoice(const GtfsFeed &feed, const GtfsPattern &pattern);

    int ticketCount(TicketNumbering numbering) const;
    bool fits(TicketNumbering numbering) const;
    TicketNumbering defaultNumbering() const { return m_default; }

    // "停留所ごと", "運賃区間ごと", "ゾーンごと".
    static QString name(TicketNumbering numbering);
    // "停留所ごと（22枚）"; beyond 60 with why it cannot be chosen.
    QString label(TicketNumbering numbering) const;

private:
    static size_t indexOf(TicketNumbering numbering);

    std::array<int, 3> m_counts{};
    TicketNumbering m_default;
};
