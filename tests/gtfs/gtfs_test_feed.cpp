/*
 * Builds transit feeds in memory and writes them to disk for tests. A Builder gathers the rows of
 * stops, stop times and fares as bytes; small(), line() and city() each fill one, then copy its
 * texts into the files map of the feed they return, keyed by file name. writeFolder() and
 * writeZip() only read that map, so a test can change an entry before writing. Line endings,
 * quoting and byte order marks differ between the files, so a reader of these feeds has to cope
 * with all of them.
 */
#include "gtfs_test_feed.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <zip.h>

namespace {

// The loop copies each field so that replace() can double its quotes in place: a"b becomes "a""b".
// An empty field still gets its pair of quotes.
QByteArray quotedRow(const QStringList &fields)
{
    QStringList quoted;
    for (QString field : fields)
        quoted.append(u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"');
    return quoted.join(u',').toUtf8() + "\r\n";
}

// Pads with zeros but cuts nothing off: number(7, 2) gives 07 and number(100, 2) gives 100. Equal
// widths keep ids in numeric order when sorted as text.
QString number(int n, int width)
{
    return QString::number(n).rightJustified(width, u'0');
}

// Nothing here is checked against the other tables, so a caller must itself add the stops that its
// calls and rules refer to.
struct Builder
{
    QByteArray stops = "\xEF\xBB\xBF" + quotedRow({QStringLiteral("stop_id"), QStringLiteral("stop_name"),
                                                   QStringLiteral("location_type"),
                                                   QStringLiteral("parent_station"),
                                                   QStringLiteral("zone_id")});
    QByteArray stopTimes = quotedRow({QStringLiteral("trip_id"), QStringLiteral("arrival_time"),
                                      QStringLiteral("departure_time"), QStringLiteral("stop_id"),
                                      QStringLiteral("stop_sequence")});
    QByteArray fareAttributes = "fare_id,price,currency_type,payment_method,transfers\n";
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows it; joined up, the first letters of fare_id would become part of the last escape.
    QByteArray fareRules = "\xEF\xBB\xBF" "fare_id,route_id,origin_id,destination_id\r\n";
    // Price to fare id, so that a price shared by many rules gets a single row in fareAttributes.
    QMap<int, QString> fareIds;

    // A station and the child stop that trips serve, which carries the zone.
    void stop(const QString &id, const QString &name, const QString &zone)
    {
        stops += quotedRow({id, name, QStringLiteral("1"), QString(), QString()});
        // Only the child has a zone, and it points back to its station: S1 in zone Z1 gives the
        // rows S1 and S1_01, with Z1 on the second.
        stops += quotedRow({id + u"_01", name, QStringLiteral("0"), id, zone});
    }
    void call(const QString &trip, const QString &stop, int sequence)
    {
        // Callers pass the station id, and the suffix turns it into the child that stop() wrote.
        // All calls have the same time, so only the sequence orders a trip.
        stopTimes += quotedRow({trip, QStringLiteral("08:00:00"), QStringLiteral("08:00:00"),
                                stop + u"_01", QString::number(sequence)});
    }
    void rule(const QString &route, const QString &origin, const QString &destination, int price)
    {
        // operator[] inserts an empty string for a new price, and the reference stores the new id
        // straight in the map. The first rule at 150 adds F150,150,JPY,0,0; later ones at 150 just
        // reuse F150.
        QString &id = fareIds[price];
        if (id.isEmpty()) {
            id = u"F" + QString::number(price);
            fareAttributes += id.toUtf8() + ',' + QByteArray::number(price) + ",JPY,0,0\n";
        }
        // Fields are not quoted here, so an id containing a comma would break the row. An empty
        // route leaves its field blank, as in F100,,P01_01,P02_01.
        fareRules += QString(id + u',' + route + u',' + origin + u',' + destination).toUtf8() + "\r\n";
    }
};

} // namespace

GtfsTestFeed GtfsTestFeed::small(Translations translations)
{
    Builder b;
    const QStringList names{QStringLiteral("駅前"), QStringLiteral("市役所"), QStringLiteral("中央公園"),
                            QStringLiteral("病院前"), QStringLiteral("終点車庫")};
    // Matched to the names by index: S1 and S2 share Z1, S3 is alone in Z2, S4 and S5 share Z3.
    const QStringList zones{QStringLiteral("Z1"), QStringLiteral("Z1"), QStringLiteral("Z2"),
                            QStringLiteral("Z3"), QStringLiteral("Z3")};
    for (int i = 0; i < 5; ++i)
        b.stop(u"S" + QString::number(i + 1), names.at(i), zones.at(i));
    // Each zone is the id of the child stop itself, so the rules further down can price single
    // pairs of stops.
    for (int i = 1; i <= 70; ++i)
        b.stop(u"P" + number(i, 2), u"第" + QString::number(i) + u"停留所", u"P" + number(i, 2) + u"_01");
    // The first character lies outside the Basic Multilingual Plane: two UTF-16 units in a
    // QString, four bytes in UTF-8.
    b.stop(QStringLiteral("X1"), QStringLiteral("𠮷野家前"), QStringLiteral("Z1"));

    // T1 is listed out of order, with gaps in its sequence.
    for (const auto &[stop, sequence] : std::vector<std::pair<int, int>>{{3, 7}, {1, 1}, {5, 20}, {2, 3}, {4, 10}})
        b.call(QStringLiteral("T1"), u"S" + QString::number(stop), sequence);
    // Sorted by sequence, T1 runs S1 to S5 as 1, 3, 7, 10, 20, so T3 serves the same stops in the
    // same order and differs only in its numbering.
    for (int i = 1; i <= 5; ++i)
        b.call(QStringLiteral("T3"), u"S" + QString::number(i), i);
    // Ends at S4, whose name is the headsign T2 gets in trips.txt.
    for (int i = 1; i <= 4; ++i)
        b.call(QStringLiteral("T2"), u"S" + QString::number(i), i);
    // 6 - i turns the line round, from S5 at sequence 1 to S1 at sequence 5.
    for (int i = 1; i <= 5; ++i)
        b.call(QStringLiteral("T4"), u"S" + QString::number(6 - i), i);
    for (int i = 1; i <= 70; ++i)
        b.call(QStringLiteral("T5"), u"P" + number(i, 2), i);
    b.call(QStringLiteral("T6"), QStringLiteral("S1"), 1);
    b.call(QStringLiteral("T6"), QStringLiteral("X1"), 2);
    b.call(QStringLiteral("T7"), QStringLiteral("S1"), 1);
    b.call(QStringLiteral("T7"), QStringLiteral("S2"), 2);

    // These rules go by zone and in one direction: S1 to S4 is Z1 to Z3 and costs 220, while
    // nothing is written from Z3 back to Z1.
    for (const QString &route : {QStringLiteral("R1"), QStringLiteral("R3")}) {
        b.rule(route, QStringLiteral("Z1"), QStringLiteral("Z1"), 150);
        b.rule(route, QStringLiteral("Z1"), QStringLiteral("Z2"), 180);
        b.rule(route, QStringLiteral("Z1"), QStringLiteral("Z3"), 220);
        b.rule(route, QStringLiteral("Z2"), QStringLiteral("Z2"), 150);
        b.rule(route, QStringLiteral("Z3"), QStringLiteral("Z3"), 150); // Z2 to Z3 is missing
    }
    b.rule(QStringLiteral("R4"), QStringLiteral("Z1"), QStringLiteral("Z1"), 40000);
    // R2's rules name no route; its fare rises by 20 yen every ten stops.
    for (int from = 1; from <= 70; ++from) {
        // Each end is divided before subtracting: 5 to 25 gives 24 / 10 - 4 / 10 = 2 and a fare of
        // 140, while the neighbours 10 and 11 already cost 120. Starting at from also gives each
        // stop a rule to itself, at 100. The dearest, 1 to 70, is 220 and shares F220 with R1 and
        // R3.
        for (int to = from; to <= 70; ++to)
            b.rule(QString(), u"P" + number(from, 2) + u"_01", u"P" + number(to, 2) + u"_01",
                   100 + 20 * ((to - 1) / 10 - (from - 1) / 10));
    }

    GtfsTestFeed feed;
    feed.files[QStringLiteral("agency.txt")] = "agency_id,agency_name,agency_url,agency_timezone\nA,テストバス,https://example.jp/,Asia/Tokyo\n";
    feed.files[QStringLiteral("stops.txt")] = b.stops;
    feed.files[QStringLiteral("routes.txt")] = "\xEF\xBB\xBF"
        + quotedRow({QStringLiteral("route_id"), QStringLiteral("agency_id"), QStringLiteral("route_short_name"),
                     QStringLiteral("route_long_name"), QStringLiteral("route_type")})
        + quotedRow({QStringLiteral("R1"), QStringLiteral("A"), QString(), QStringLiteral("駅前線"), QStringLiteral("3")})
        + quotedRow({QStringLiteral("R2"), QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("循環線"), QStringLiteral("3")})
        + quotedRow({QStringLiteral("R3"), QStringLiteral("A"), QString(), QStringLiteral("吉野線"), QStringLiteral("3")})
        + quotedRow({QStringLiteral("R4"), QStringLiteral("A"), QString(), QStringLiteral("特急線"), QStringLiteral("3")});
    // T3 stands before T1 here but after it in stop_times.txt, so the two tables can't be matched
    // by position.
    feed.files[QStringLiteral("trips.txt")]
        = quotedRow({QStringLiteral("route_id"), QStringLiteral("service_id"), QStringLiteral("trip_id"),
                     QStringLiteral("trip_headsign"), QStringLiteral("direction_id")})
        + quotedRow({QStringLiteral("R1"), QStringLiteral("平日"), QStringLiteral("T3"), QString(), QStringLiteral("0")})
        + quotedRow({QStringLiteral("R1"), QStringLiteral("平日"), QStringLiteral("T1"), QString(), QStringLiteral("0")})
        + quotedRow({QStringLiteral("R1"), QStringLiteral("平日"), QStringLiteral("T2"), QStringLiteral("病院前"), QStringLiteral("0")})
        + quotedRow({QStringLiteral("R1"), QStringLiteral("平日"), QStringLiteral("T4"), QString(), QStringLiteral("1")})
        + quotedRow({QStringLiteral("R2"), QStringLiteral("平日"), QStringLiteral("T5"), QStringLiteral("第70停留所"), QStringLiteral("0")})
        + quotedRow({QStringLiteral("R3"), QStringLiteral("平日"), QStringLiteral("T6"), QString(), QStringLiteral("0")})
        + quotedRow({QStringLiteral("R4"), QStringLiteral("平日"), QStringLiteral("T7"), QString(), QStringLiteral("0")});
    feed.files[QStringLiteral("stop_times.txt")] = b.stopTimes;
    feed.files[QStringLiteral("fare_attributes.txt")] = b.fareAttributes;
    feed.files[QStringLiteral("fare_rules.txt")] = b.fareRules;
    // The older table is keyed by the translated text itself, in trans_id, so one row serves every
    // stop of that name.
    if (translations == Translations::Older) {
        feed.files[QStringLiteral("translations.txt")]
            = "trans_id,lang,translation\n駅前,ja,駅前\n駅前,ja-Hrkt,えきまえ\n駅前,en,Ekimae\n"
              "市役所,ja-Hrkt,しやくしょ\n病院前,ja-Hrkt,びょういんまえ\n";
    } else {
        // The current table can point at a record or at a value. 駅前 is reached through station S1,
        // 市役所 through child stop S2_01 and 病院前 through field_value, so a reader needs all three
        // ways to find the readings the older table gives.
        feed.files[QStringLiteral("translations.txt")]
            = "table_name,field_name,language,translation,record_id,record_sub_id,field_value\n"
              "stops,stop_name,ja-Hrkt,えきまえ,S1,,\nstops,stop_name,en,Ekimae,S1,,\n"
              "stops,stop_name,ja-Hrkt,しやくしょ,S2_01,,\n"
              "stops,stop_name,ja-Hrkt,びょういんまえ,,,病院前\n";
    }
    return feed;
}

GtfsTestFeed GtfsTestFeed::line(int stopCount)
{
    Builder b;
    // Three digits keep the ids in order as text up to 999 stops. With a count of zero the tables
    // hold only their headers, though trips.txt still lists T1.
    for (int i = 1; i <= stopCount; ++i)
        b.stop(u"L" + number(i, 3), u"停留所" + QString::number(i), u"L" + number(i, 3) + u"_01");
    for (int i = 1; i <= stopCount; ++i)
        b.call(QStringLiteral("T1"), u"L" + number(i, 3), i);
    for (int from = 1; from <= stopCount; ++from) {
        // The rules grow with the square of the stops: 100 stops give 5050. From stop 1 the fare
        // is 150 up to stop 7, 160 from stop 8 and 170 from stop 15.
        for (int to = from; to <= stopCount; ++to)
            b.rule(QStringLiteral("L"), u"L" + number(from, 3) + u"_01", u"L" + number(to, 3) + u"_01",
                   150 + 10 * ((to - 1) / 7 - (from - 1) / 7));
    }
    GtfsTestFeed feed;
    feed.files[QStringLiteral("stops.txt")] = b.stops;
    feed.files[QStringLiteral("routes.txt")] = "route_id,route_short_name,route_long_name\nL,,長い線\n";
    feed.files[QStringLiteral("trips.txt")] = "route_id,service_id,trip_id,trip_headsign,direction_id\nL,平日,T1,,0\n";
    feed.files[QStringLiteral("stop_times.txt")] = b.stopTimes;
    feed.files[QStringLiteral("fare_attributes.txt")] = b.fareAttributes;
    feed.files[QStringLiteral("fare_rules.txt")] = b.fareRules;
    return feed;
}

GtfsTestFeed GtfsTestFeed::city()
{
    // The express, the short working and the omitted rule pick stations by their index in this
    // list, so inserting a name shifts them all.
    const QStringList names{
        QStringLiteral("中央駅"), QStringLiteral("本町一丁目"), QStringLiteral("本町三丁目"),
        QStringLiteral("市役所前"), QStringLiteral("県庁前"), QStringLiteral("文化会館"),
        QStringLiteral("中央公園"), QStringLiteral("市民病院"), QStringLiteral("大学前"),
        QStringLiteral("北高校前"), QStringLiteral("緑町"), QStringLiteral("桜台"),
        QStringLiteral("旭ヶ丘"), QStringLiteral("若葉町"), QStringLiteral("北町"),
        QStringLiteral("新田"), QStringLiteral("北部団地"), QStringLiteral("北部小学校前"),
        QStringLiteral("運動公園"), QStringLiteral("北部工業団地"), QStringLiteral("北部営業所前"),
        QStringLiteral("北部車庫")};
    // In the order of names and just as long, since one index reads both lists below.
    const QStringList readings{
        QStringLiteral("ちゅうおうえき"), QStringLiteral("ほんまちいっちょうめ"),
        QStringLiteral("ほんまちさんちょうめ"), QStringLiteral("しやくしょまえ"),
        QStringLiteral("けんちょうまえ"), QStringLiteral("ぶんかかいかん"),
        QStringLiteral("ちゅうおうこうえん"), QStringLiteral("しみんびょういん"),
        QStringLiteral("だいがくまえ"), QStringLiteral("きたこうこうまえ"), QStringLiteral("みどりちょう"),
        QStringLiteral("さくらだい"), QStringLiteral("あさひがおか"), QStringLiteral("わかばちょう"),
        QStringLiteral("きたまち"), QStringLiteral("にった"), QStringLiteral("ほくぶだんち"),
        QStringLiteral("ほくぶしょうがっこうまえ"), QStringLiteral("うんどうこうえん"),
        QStringLiteral("ほくぶこうぎょうだんち"), QStringLiteral("ほくぶえいぎょうしょまえ"),
        QStringLiteral("ほくぶしゃこ")};
    const int stationCount = static_cast<int>(names.size());
    // Counts from 0 while the ids count from 1: station(0) is ST01 and station(21) is ST22.
    const auto station = [](int i) -> QString { return u"ST" + number(i + 1, 2); };
    Builder b;
    QByteArray translations = "table_name,field_name,language,translation,record_id,record_sub_id,field_value\r\n";
    for (int i = 0; i < stationCount; ++i) {
        // A station with a platform each way, each platform its own zone.
        b.stops += quotedRow({station(i), names.at(i), QStringLiteral("1"), QString(), QString()});
        // Platforms have an empty stop_name, so their name has to come from the parent station.
        // The reading, too, is recorded for the station and not for its platforms.
        for (const QString &platform : {QStringLiteral("_01"), QStringLiteral("_02")})
            b.stops += quotedRow({station(i) + platform, QString(), QStringLiteral("0"), station(i),
                                  station(i) + platform});
        translations += QString(u"stops,stop_name,ja-Hrkt," + readings.at(i) + u',' + station(i) + u",,\r\n").toUtf8();
    }
    // These stops get no row in translations, which leaves the loop line without readings.
    for (int i = 1; i <= 65; ++i)
        b.stop(u"K" + number(i, 2), u"環状" + QString::number(i) + u"番", u"K" + number(i, 2) + u"_01");

    QByteArray trips = quotedRow({QStringLiteral("route_id"), QStringLiteral("service_id"), QStringLiteral("trip_id"),
                                  QStringLiteral("trip_headsign"), QStringLiteral("direction_id")});
    // Takes full platform ids because the inbound ones end in _02, which Builder::call() can't
    // produce. Sequences run 10, 20, 30 and so are not stop positions.
    const auto calls = [&](const QString &id, const std::vector<QString> &platforms) {
        for (size_t k = 0; k < platforms.size(); ++k)
            b.stopTimes += quotedRow({id, QStringLiteral("08:00:00"), QStringLiteral("08:00:00"), platforms[k],
                                      QString::number(static_cast<int>(k + 1) * 10)});
    };
    // Writes a trip together with its calls, so that both tables name the same trip ids.
    const auto addTrip = [&](const QString &route, const QString &id, const QString &headsign, int direction,
                             const std::vector<QString> &platforms) {
        trips += quotedRow({route, QStringLiteral("平日"), id, headsign, QString::number(direction)});
        calls(id, platforms);
    };
    std::vector<QString> outbound, inbound, shortWorking, express, loop;
    for (int i = 0; i < stationCount; ++i)
        outbound.push_back(station(i) + u"_01");
    for (int i = stationCount - 1; i >= 0; --i)
        inbound.push_back(station(i) + u"_02");
    // Copies from outbound, which must be filled by now. The eight stations end at index 7, 市民病院,
    // the headsign this trip gets.
    shortWorking.assign(outbound.begin(), outbound.begin() + 8);
    // The express calls at the same _01 platforms as the outbound trips, so only the route in a
    // rule tells their fares apart.
    for (int i : {0, 3, 4, 7, 11, 15, 21})
        express.push_back(station(i) + u"_01");
    for (int i = 1; i <= 65; ++i)
        loop.push_back(u"K" + number(i, 2) + u"_01");
    // The time is part of the id alone; the calls are all at 08:00:00. The three trips share one
    // list of platforms and so one pattern.
    for (const QString &time : {QStringLiteral("0700"), QStringLiteral("0800"), QStringLiteral("0900")})
        addTrip(QStringLiteral("R012"), u"12_0_" + time, QStringLiteral("北部車庫"), 0, outbound);
    addTrip(QStringLiteral("R012"), QStringLiteral("12_0_1000"), QStringLiteral("市民病院"), 0, shortWorking);
    for (const QString &time : {QStringLiteral("0730"), QStringLiteral("0830")})
        addTrip(QStringLiteral("R012"), u"12_1_" + time, QStringLiteral("中央駅"), 1, inbound);
    addTrip(QStringLiteral("R003"), QStringLiteral("K3_0_0815"), QStringLiteral("北部車庫"), 0, express);
    addTrip(QStringLiteral("R900"), QStringLiteral("LOOP_0_0600"), QString(), 0, loop);

    // Fares rise by 30 yen every third station, the same both ways; the express charges 50 more;
    // the 環状線 rises by 10 yen every fifth stop.
    const auto stage = [](int i) { return i / 3; };
    for (int from = 0; from < stationCount; ++from) {
        for (int to = from + 1; to < stationCount; ++to) {
            // Stations 0 to 2 are stage 0, 3 to 5 stage 1, and 21 is alone in stage 7. From 0 to 5
            // costs 170 + 30 = 200, and from 0 to 21 costs 170 + 210 = 380, or 430 on the express.
            const int fare = 170 + 30 * (stage(to) - stage(from));
            // Leaves out only the outbound pair ST02_01 to ST06_01; the way back and the express
            // keep their rules. The NoRule case of the fare preview tests depends on this gap.
            if (!(from == 1 && to == 5))
                b.rule(QStringLiteral("R012"), station(from) + u"_01", station(to) + u"_01", fare);
            b.rule(QStringLiteral("R012"), station(to) + u"_02", station(from) + u"_02", fare);
            b.rule(QStringLiteral("R003"), station(from) + u"_01", station(to) + u"_01", fare + 50);
        }
    }
    for (int from = 1; from <= 65; ++from) {
        // As for the other two routes, no stop has a rule to itself. From 1 to 6 costs 160, and
        // from 1 to 65 costs 150 + 10 * 12 = 270.
        for (int to = from + 1; to <= 65; ++to)
            b.rule(QStringLiteral("R900"), u"K" + number(from, 2) + u"_01", u"K" + number(to, 2) + u"_01",
                   150 + 10 * ((to - 1) / 5 - (from - 1) / 5));
    }

    GtfsTestFeed feed;
    feed.files[QStringLiteral("agency.txt")]
        = "\xEF\xBB\xBF" "agency_id,agency_name,agency_url,agency_timezone,agency_lang\r\n"
          "A1,北部交通株式会社,https://example.jp/,Asia/Tokyo,ja\r\n";
    feed.files[QStringLiteral("feed_info.txt")]
        = "feed_publisher_name,feed_publisher_url,feed_lang,feed_start_date,feed_end_date,feed_version\r\n"
          "北部交通株式会社,https://example.jp/,ja,20250401,20260331,2025-04\r\n";
    feed.files[QStringLiteral("calendar.txt")]
        = "service_id,monday,tuesday,wednesday,thursday,friday,saturday,sunday,start_date,end_date\r\n"
          "平日,1,1,1,1,1,0,0,20250401,20260331\r\n";
    feed.files[QStringLiteral("stops.txt")] = b.stops;
    feed.files[QStringLiteral("routes.txt")] = "\xEF\xBB\xBF"
        + quotedRow({QStringLiteral("route_id"), QStringLiteral("agency_id"), QStringLiteral("route_short_name"),
                     QStringLiteral("route_long_name"), QStringLiteral("route_type")})
        + quotedRow({QStringLiteral("R012"), QStringLiteral("A1"), QStringLiteral("12"),
                     QStringLiteral("中央駅北部車庫線"), QStringLiteral("3")})
        + quotedRow({QStringLiteral("R003"), QStringLiteral("A1"), QStringLiteral("快速3"),
                     QStringLiteral("北部快速線"), QStringLiteral("3")})
        + quotedRow({QStringLiteral("R900"), QStringLiteral("A1"), QString(), QStringLiteral("環状線"),
                     QStringLiteral("3")});
    feed.files[QStringLiteral("trips.txt")] = trips;
    feed.files[QStringLiteral("stop_times.txt")] = b.stopTimes;
    feed.files[QStringLiteral("fare_attributes.txt")] = b.fareAttributes;
    feed.files[QStringLiteral("fare_rules.txt")] = b.fareRules;
    feed.files[QStringLiteral("translations.txt")] = translations;
    return feed;
}

bool GtfsTestFeed::writeFolder(const QString &folder) const
{
    // mkpath() also succeeds when the folder exists; files of the same name are then overwritten
    // and others left alone.
    if (!QDir().mkpath(folder))
        return false;
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile file(folder + u'/' + it.key());
        // Opened without the Text flag, so the mixed line endings reach the disk unchanged. A
        // short write counts as failure, and files written before it stay.
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

bool GtfsTestFeed::writeZip(const QString &zipPath) const
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    bool ok = true;
    for (auto it = files.begin(); it != files.end() && ok; ++it) {
        // The final 0 leaves ownership of the buffer with files. libzip doesn't copy the bytes and
        // reads them in zip_close(), so the map must stay unchanged until then.
        zip_source_t *source = zip_source_buffer(archive, it.value().constData(),
                                                 static_cast<zip_uint64_t>(it.value().size()), 0);
        // Inside a folder, as many publishers zip them.
        const QByteArray name = "feed/" + it.key().toUtf8();
        ok = source && zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) >= 0;
        // A successful add hands the source to the archive; after a failed one it still belongs to
        // the caller.
        if (!ok && source)
            zip_source_free(source);
    }
    if (!ok) {
        zip_discard(archive);
        return false;
    }
    // The entries are compressed and written only here, so an error in writing first shows in this
    // result.
    return zip_close(archive) == 0;
}
