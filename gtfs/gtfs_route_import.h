#pragma once

#include "gtfs/gtfs_feed.h"
#include "gtfs/gtfs_pattern.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A pattern of a feed made into what the simulator reads: the fare file, the announcement
// file, the readings of the stop names and their English names.
class GtfsRouteImport
{
public:
    // stop: one number per stop; zone: one per run of stops in a zone; stage: a stop joins the
    // one before it when every later stop costs the same from both, as fare stages do.
    enum class TicketNumbering { ByStop, ByZone, ByStage };
    // The ticket-number cells of the panel.
    static constexpr int MaxTicketNumbers = 60;

    struct Files
    {
        QByteArray fareFile;
        QByteArray announcements;
        QByteArray timetable; // every trip of the pattern, TripTimetableFile's form
        int timetableTrips = 0;
        std::vector<std::pair<QString, QString>> readings; // name, kana, each name once
        std::vector<std::pair<QString, QString>> englishNames; // name, English name, each name once
        int ticketCount = 0;
        // Stop position (from 0) and ticket number of each fare of the file that has no rule
        // and is written as 0, the boarding stop itself left out.
        std::vector<std::pair<int, int>> missingFares;
        TicketNumbering numbering = TicketNumbering::ByStop;
        QStringList warnings;
        QString error; // why the pattern cannot be imported; the rest is then unused
    };

    // Stop up to the 60 ticket numbers of the panel, else stage.
    static TicketNumbering defaultNumbering(const GtfsPattern &pattern);
    // Without a numbering, the default one.
    static Files build(const GtfsFeed &feed, const GtfsPattern &pattern,
                       std::optional<TicketNumbering> numbering);

    // Ticket number of each stop of the pattern, from 1.
    static std::vector<int> ticketNumbers(const GtfsFeed &feed, const GtfsPattern &pattern,
                                          TicketNumbering numbering);
};
