#pragma once

#include "gtfs/gtfs_route_import.h"
#include "gtfs_window/ticket_numbering_choice.h"

#include <QString>

#include <memory>
#include <optional>

struct LoadedFeed;

// What the import window is set to write: a pattern of a loaded feed, its ticket numbering and
// the route number, the files that follow from them, and what writing them would replace.
class RouteImportChoice
{
public:
    using TicketNumbering = GtfsRouteImport::TicketNumbering;

    // targetFolder: the fare folder the files go into.
    RouteImportChoice(std::shared_ptr<const LoadedFeed> feed, QString targetFolder);

    const LoadedFeed &feed() const { return *m_feed; }
    const QString &targetFolder() const { return m_targetFolder; }

    // A pattern by its index in the feed's patterns, with the numbering the tool would give it
    // and the route number proposed for it.
    void choosePattern(size_t index);
    bool hasPattern() const { return m_pattern.has_value(); }
    size_t patternIndex() const { return m_pattern.value_or(0); }
    const TicketNumberingChoice &numberings() const { return *m_numberings; }

    TicketNumbering numbering() const { return m_numbering; }
    void chooseNumbering(TicketNumbering numbering);

    const QString &routeNumber() const { return m_routeNumber; }
    void setRouteNumber(const QString &routeNumber) { m_routeNumber = routeNumber; }

    // Of the chosen pattern and numbering; its error says why they cannot be written.
    const GtfsRouteImport::Files &files() const { return m_files; }
    // Whether the route number already has a fare file in the target folder.
    bool replacesRoute() const;
    // Empty when nothing is replaced, else what would be.
    QString replacementWarning() const;
    // Why "読み込む" cannot be pressed now; empty when it can.
    QString whyNotWritable() const;

private:
    void build();

    std::shared_ptr<const LoadedFeed> m_feed;
    QString m_targetFolder;
    std::optional<size_t> m_pattern;
    std::optional<TicketNumberingChoice> m_numberings;
    TicketNumbering m_numbering = TicketNumbering::ByStop;
    QString m_routeNumber;
    GtfsRouteImport::Files m_files;
};
