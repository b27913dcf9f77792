#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// A feed in the shapes publishers give them, written by the tests: child stops under stations,
// a zone per stop, fare rules per pair and route, every field quoted, a BOM, empty headsigns.
class GtfsTestFeed
{
public:
    enum class Translations { Older, Current };

    // Routes R1 (five stops in three zones, one rule missing), R2 (70 stops in fare stages of
    // ten), R3 (a name outside code page 932) and R4 (a price beyond 32767).
    static GtfsTestFeed small(Translations translations);
    // One route of stopCount stops, each its own zone, with a rule for every pair; the fare rises
    // every seven stops.
    static GtfsTestFeed line(int stopCount);
    // A city operator's feed as published: agency, feed_info and calendar; route 12 (22 stations
    // from 中央駅 to 北部車庫 and back, a platform and zone per direction, fares rising every
    // third stop, the rule from 本町一丁目 to 文化会館 missing, a short working to 市民病院),
    // the express 快速3 (7 of the stations), the 環状線 without a short name (65 stops) and kana
    // readings of every station.
    static GtfsTestFeed city();

    QMap<QString, QByteArray> files; // name, contents

    // Written into folder; with zipPath also as a zip of them.
    bool writeFolder(const QString &folder) const;
    bool writeZip(const QString &zipPath) const;
};
