/*
 * Feeds RegionFinder a small table of place names and lists of stops, and checks which prefecture
 * it gives, or 0 for none. Each row of the table of cases is built into a list of stop names, and
 * a fresh finder scores it against the same table. The expected values pin the scoring: a place
 * shares its weight among its prefectures, and the winner needs a weight of two and a clear lead.
 */
#include "announce/region_finder.h"

#include <gtest/gtest.h>

namespace {

struct PrefectureCase
{
    const char *name;
    std::vector<const char *> stops;
    int prefecture;
    // With 62 of them a two-character place takes characters 63 and 64; with 63 its second
    // character is the 65th.
    int leadingKana = 0; // "あ"s before each stop's name
};

void PrintTo(const PrefectureCase &row, std::ostream *out)
{
    *out << row.name;
}

class RouteRegion : public ::testing::TestWithParam<PrefectureCase>
{
};

TEST_P(RouteRegion, IsThePrefectureItsStopsLieIn)
{
    // 八橋 has two rows, yet its weight is split over all three prefectures, 05, 31 and 23. In
    // TwoRegionsAlike that gives 2.33 each for 05 and 23; rows weighed apart would give 2.5
    // against 3, and 23 would win.
    const PlaceNameReadings table = PlaceNameReadings::parse(
        "茨島\tバラジマ\t2\t05\n"
        "八橋\tヤバセ\t4\t05,31\n"
        "八橋\tヤツハシ\t2\t23\n"
        "勝平\tカツヒラ\t2\t05\n"
        "勝平台\tカツヒラダイ\t1\t05\n"
        "平台\tヒラダイ\t1\t23\n"
        "知立\tチリュウ\t1\t23\n"
        "刈谷\tカリヤ\t1\t23\n"
        "中央\tチュウオウ\t300\t01,02,03,04,05,06,07\n"
        "辻\tツジ\t9\t23\n"
        "中町\tナカマチ\t40\t01,02,03,04,05\n"
        "大町\tオオマチ\t20\t05,31\n");
    const PrefectureCase &row = GetParam();
    QStringList stops;
    for (const char *stop : row.stops)
        stops.append(QString(row.leadingKana, u'あ') + QString::fromUtf8(stop));
    EXPECT_EQ(RegionFinder(table).prefectureOf(stops), row.prefecture);
}

// No name generator is given, so GoogleTest numbers the cases and PrintTo supplies the readable
// name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RouteRegion,
    ::testing::Values(
        PrefectureCase{"NoStops", {}, 0},
        PrefectureCase{"OnePlaceIsNotEnough", {"茨島三丁目"}, 0},
        PrefectureCase{"TwoPlacesOfOnePrefecture", {"茨島三丁目", "勝平交番前"}, 5},
        PrefectureCase{"APlaceOfThreePrefecturesCountsAThird", {"茨島", "八橋", "駅前"}, 0},
        PrefectureCase{"AndTipsTheScale", {"茨島", "勝平", "八橋"}, 5},
        PrefectureCase{"TwoRegionsAlike", {"茨島", "勝平", "知立", "刈谷", "八橋"}, 0},
        PrefectureCase{"ANameOfSevenPrefecturesTellsNothing", {"中央", "中央通り", "中央公園"}, 0},
        PrefectureCase{"ANameOfFivePrefecturesCountsAFifth", {"勝平", "中町", "中町", "中町", "中町", "中町", "中町"}, 5},
        // 勝平台 counts twice as a two-character place, and 平台 within it not at all.
        PrefectureCase{"TheLongestPlaceAtACharacterCountsAlone", {"勝平台"}, 5},
        PrefectureCase{"TwiceTheNext", {"茨島", "勝平", "知立"}, 5},
        // 2.5 against 2.5 / 1.1 = 2.27 and more.
        PrefectureCase{"ATenthMoreThanTheNext", {"茨島", "勝平", "大町", "知立", "刈谷"}, 5},
        // 2.53 against 2.33: 1.09 times the next.
        PrefectureCase{"JustUnderATenthMore", {"茨島", "勝平", "中町", "知立", "刈谷", "八橋"}, 0},
        PrefectureCase{"JustUnderTwoPlaces", {"茨島", "八橋", "八橋"}, 0},
        PrefectureCase{"AOneCharacterPlaceTellsNothing", {"辻", "辻", "辻"}, 0},
        // Only a name's first 64 characters are looked at.
        PrefectureCase{"PlacesEndingAtCharacter64", {"茨島", "勝平"}, 5, 62},
        PrefectureCase{"PlacesCrossingCharacter64", {"茨島", "勝平"}, 0, 63}));

} // namespace
