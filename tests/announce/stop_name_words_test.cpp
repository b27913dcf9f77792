#include "announce/kana_reading.h"

#include <gtest/gtest.h>

namespace {

// The built-in place table stays out: what is read here is the words and rules alone, and the
// analyser (ipadic) reads each of these otherwise without them.
const PlaceNameReadings &noPlaces()
{
    static const PlaceNameReadings places;
    return places;
}

struct StopNameCase
{
    const char *name;
    const char *text;
    const char *kana;
};

void PrintTo(const StopNameCase &row, std::ostream *out)
{
    *out << row.name;
}

class StopNameReading : public ::testing::TestWithParam<StopNameCase>
{
};

TEST_P(StopNameReading, ReadsAsAStopNameIsSaid)
{
    const StopNameCase &row = GetParam();
    const KanaReading reading(ReadingDictionary(), MecabDictionary::installed(), noPlaces());
    ASSERT_TRUE(reading.hasAnalyser());
    EXPECT_EQ(reading.toKana(QString::fromUtf8(row.text)), QString::fromUtf8(row.kana));
}

INSTANTIATE_TEST_SUITE_P(
    Words, StopNameReading,
    ::testing::Values(
        // The words stop names are built from (the analyser: デントマ, ヨンツカク, シューカイショ, シンミチ).
        StopNameCase{"TramStop", "電停前", "デンテーマエ"},
        StopNameCase{"Crossroads", "四ツ角", "ヨツカド"},
        StopNameCase{"MeetingHall", "集会所前", "シューカイジョマエ"},
        StopNameCase{"NewRoad", "新道穂崎", "シンドーホサキ"},
        StopNameCase{"JuniorHighSchool", "西中学校前", "ニシチューガッコーマエ"},
        StopNameCase{"TheMiddleWard", "市中区役所前", "シナカクヤクショマエ"},
        // A name's last 上, 下 or 中 after a place (the analyser: ジョー, カ, チュー; ノボル as a given name).
        StopNameCase{"FinalUpperAfterAPlace", "東平島上", "ヒガシヒラジマカミ"},
        StopNameCase{"FinalUpperAfterASurname", "中島上", "ナカジマカミ"},
        StopNameCase{"FinalLowerAfterASurname", "福本下", "フクモトシモ"},
        StopNameCase{"FinalMiddleOfAnEstate", "新屋敷団地中", "シンヤシキダンチナカ"},
        StopNameCase{"FinalUpperAfterACount", "桜が丘西一丁目上", "サクラガオカニシイッチョーメカミ"},
        // Glued into a word by the analyser: 屋上, 部下, 木下 (高屋上 コーオクジョー).
        StopNameCase{"FinalUpperOutOfAWord", "馬屋上", "ウマヤカミ"},
        StopNameCase{"FinalLowerOutOfAWord", "軽部下", "カルベシモ"},
        StopNameCase{"AnEstatesMiddleOutOfAWord", "山陽団地中", "サンヨーダンチナカ"},
        StopNameCase{"AnEstatesMiddleBeforeANumber", "山陽団地中１番", "サンヨーダンチナカイチバン"},
        StopNameCase{"TheSuffixUpperAfterOneCharacter", "奥上", "オクカミ"},
        StopNameCase{"FirstUpperOutOfAWord", "上表町", "カミオモテマチ"},
        StopNameCase{"APlaceTheAnalyserKnowsKeepsItsUpper", "上野入口", "ウエノイリグチ"},
        StopNameCase{"AnUpperReadAsInANameStays", "上野原", "ウエノハラ"},
        StopNameCase{"ATwoCharacterNameKeepsItsLower", "坂下", "サカシタ"},
        StopNameCase{"DuringAfterAnAction", "工事中", "コージチュー"},
        StopNameCase{"AtTheTopInASentence", "階段の上", "カイダンノウエ"},
        // 高 as a school before 前 or at a name's end; 前 leading a name.
        StopNameCase{"SchoolShortened", "朝日高前", "アサヒコーマエ"},
        StopNameCase{"LeadingFront", "前新町", "マエシンマチ"},
        // 通 as a street (the analyser: トール, ツー, ダイツー); 交通 and 通町 are words of their own.
        StopNameCase{"AStreetAfterItsName", "堀川通", "ホリカワドオリ"},
        StopNameCase{"AStreetAfterANumber", "一番通", "イチバンドオリ"},
        StopNameCase{"TheMainStreet", "大通中丁", "オオドオリナカチョー"},
        StopNameCase{"TheMainStreetWithItsRi", "大通り", "オオドオリ"},
        StopNameCase{"TrafficIsAWord", "交通局前", "コーツーキョクマエ"},
        // A leading 上 or 下 of its own before a place: the place's upper or lower part.
        StopNameCase{"LeadingLowerBeforeAPlace", "下撫川", "シモナツカワ"},
        StopNameCase{"LeadingUpperBeforeAPlace", "上名田", "カミナダ"},
        StopNameCase{"LeadingLowerBeforeASuffix", "下電ホテル前", "シモデンホテルマエ"},
        // What one stands under is シタ, a place's lower part シモ (軽部下 above).
        StopNameCase{"UnderARoadOutOfAWord", "高速道下", "コーソクドーシタ"},
        StopNameCase{"UnderAShrine", "祇園神社下", "ギオンジンジャシタ"},
        StopNameCase{"InFrontOfTheStation", "外旭川駅前広場", "ソトアサヒカワエキマエヒロバ"},
        StopNameCase{"InFrontOfAGate", "福田公園北門前", "フクダコーエンキタモンマエ"},
        StopNameCase{"AGatesFrontAloneIsAWord", "門前", "モンゼン"},
        StopNameCase{"ATempleInItsChineseReading", "大悲寺前", "ダイヒジマエ"},
        StopNameCase{"AMountainTempleIsAWord", "山寺", "ヤマデラ"},
        StopNameCase{"ACastlesRuins", "下津井城跡入口", "シモツイジョーアトイリグチ"},
        StopNameCase{"AnEstatesEntrance", "旭化成団地口", "アサヒカセイダンチグチ"}),
    [](const ::testing::TestParamInfo<StopNameCase> &info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Counters, StopNameReading,
    ::testing::Values(
        StopNameCase{"TwoTrees", "二本木", "ニホンギ"},
        StopNameCase{"ThreeTreesVoiced", "三本木", "サンボンギ"},
        StopNameCase{"OneTreeDoubled", "一本木", "イッポンギ"},
        StopNameCase{"SixTreesInDigits", "6本木", "ロッポンギ"},
        StopNameCase{"ABottleCountStaysHon", "2本", "ニホン"},
        StopNameCase{"FourBlocksAsYon", "四丁目", "ヨンチョーメ"},
        StopNameCase{"FourthStreetKeepsShi", "四条", "シジョー"},
        StopNameCase{"PlatformNumber", "山陽団地西４番", "サンヨーダンチニシヨンバン"},
        StopNameCase{"ABridgeAfterACount", "二丁目橋", "ニチョーメバシ"}),
    [](const ::testing::TestParamInfo<StopNameCase> &info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Latin, StopNameReading,
    ::testing::Values(
        StopNameCase{"CapitalsAreInitials", "JR鯖江駅", "ジェイアールサバエエキ"},
        StopNameCase{"ThreeInitials", "OHK前", "オーエイチケーマエ"},
        StopNameCase{"AWordIsAWord", "Station前", "ステーションマエ"},
        StopNameCase{"AnyCaseOfAWord", "Park hills", "パーク ヒルズ"},
        StopNameCase{"CapitalsOfAWordAreInitialsToo", "PARK", "ピーエーアールケー"},
        StopNameCase{"AnUnknownWordIsSpelled", "Xyz", "エックスワイゼット"}),
    [](const ::testing::TestParamInfo<StopNameCase> &info) { return info.param.name; });

// A town's reading where the analyser's, with its bridge voiced as after any name, is the town's:
// 昭和橋 ショウワバシ, as the one town so written reads it, not the analyser's ショウワキョウ.
TEST(StopNameReading, ABridgeInAPlacesNameIsVoicedAsAfterAnyName)
{
    const KanaReading reading(ReadingDictionary(), MecabDictionary::installed(), PlaceNameReadings::builtIn());
    ASSERT_TRUE(reading.hasAnalyser());
    EXPECT_EQ(reading.toKana(u"昭和橋"_qs), u"ショーワバシ"_qs);
}

struct TownCase
{
    const char *name;
    int prefecture;
    const char *kana;
};

void PrintTo(const TownCase &row, std::ostream *out)
{
    *out << row.name;
}

class TownSuffix : public ::testing::TestWithParam<TownCase>
{
};

// 若葉町, a town the (empty) place table does not know; the analyser reads its 町 マチ.
TEST_P(TownSuffix, ReadsAsNearlyAllThePrefecturesTownsDo)
{
    const TownCase &row = GetParam();
    const KanaReading reading(ReadingDictionary(), MecabDictionary::installed(), noPlaces(), row.prefecture);
    EXPECT_EQ(reading.toKana(QStringLiteral("若葉町")), QString::fromUtf8(row.kana));
}

INSTANTIATE_TEST_SUITE_P(
    Prefectures, TownSuffix,
    ::testing::Values(TownCase{"KyotoSaysCho", 26, "ワカバチョー"}, TownCase{"FukuokaSaysMachi", 40, "ワカバマチ"},
                      // 66 % マチ: the analyser's word stands.
                      TownCase{"AkitaIsDivided", 5, "ワカバマチ"}, TownCase{"NoRegion", 0, "ワカバマチ"},
                      TownCase{"OkinawaTheLast", 47, "ワカバチョー"}, TownCase{"NoSuchPrefecture", 48, "ワカバマチ"}),
    [](const ::testing::TestParamInfo<TownCase> &info) { return info.param.name; });

} // namespace
