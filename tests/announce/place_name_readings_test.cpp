/*
 * Checks a table of town names and how KanaReading weighs it against the analyser. A row holds a
 * writing, its kana, a number of towns and prefecture codes, and a lookup returns all readings of
 * one writing, the highest number first. The parameterized cases share one small table and vary
 * the text and the route's prefecture. Further tests compare the table built into the program with
 * its text source, and load images that are whole, altered or cut short.
 */
#include "announce/kana_reading.h"
#include "announce/place_name_readings.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>

namespace {

QStringList kanaOf(const PlaceNameReadings &table, const char *writing)
{
    // Joins kana and number of towns into one string per reading, in the table's own order, so
    // that a single list comparison covers text, number and order.
    QStringList kana;
    for (const PlaceNameReadings::Reading &reading : table.readingsOf(QString::fromUtf8(writing)))
        kana.append(reading.kana.toString() + u' ' + QString::number(reading.towns));
    return kana;
}

TEST(PlaceNameReadings, KeepsWellFormedLinesTheCommonestReadingFirst)
{
    // Three writings survive: 本町, 茨島 and 将軍野青山町. All four 八橋 lines and the one with an empty
    // writing are dropped. 本町 is given with 223 towns before 354, so the order expected below
    // comes from sorting and not from the input.
    const PlaceNameReadings table = PlaceNameReadings::parse(
        "# a comment\n"
        "本町\tホンチョウ\t223\t01,13\n"
        "本町\tホンマチ\t354\t05,47\n"
        "八橋\tやばせ\t4\t05\n"      // hiragana: not the table's katakana
        "八橋\tヤバセ\t0\t05\n"      // no town
        "八橋\tヤバセ\tfour\t05\n"   // no count
        "八橋\tヤバセ\t4\n"          // no prefectures
        "茨島\tバラジマ\t2\t05,48,0\n" // codes outside 1..47 dropped
        "\tアキタ\t1\t05\n"
        "将軍野青山町\tショウグンノアオヤマチョウ\t1\t05\r\n");
    EXPECT_EQ(kanaOf(table, "本町"), (QStringList{u"ホンマチ 354"_qs, u"ホンチョウ 223"_qs}));
    EXPECT_TRUE(kanaOf(table, "八橋").isEmpty());
    // Its line ends in CR LF; the carriage return must not spoil the prefecture field.
    EXPECT_EQ(kanaOf(table, "将軍野青山町"), QStringList{u"ショウグンノアオヤマチョウ 1"_qs});
    EXPECT_EQ(table.size(), 3);
    // Counted in characters of the writing: 将軍野青山町 has six.
    EXPECT_EQ(table.longestWriting(), 6);
    // Refers into the table's own storage, so the table has to outlive it.
    const PlaceNameReadings::Reading &honmachi = table.readingsOf(u"本町").front();
    EXPECT_TRUE(honmachi.isIn(5));
    EXPECT_TRUE(honmachi.isIn(47));
    EXPECT_FALSE(honmachi.isIn(1));
    // 0 is no prefecture's code; KanaReading is given it below where the route's prefecture is not
    // known.
    EXPECT_FALSE(honmachi.isIn(0));
    // Bit n stands for prefecture n, so of the codes 05, 48 and 0 just bit 5 is left, the value
    // 32.
    EXPECT_EQ(table.readingsOf(u"茨島").front().prefectures, quint64(1) << 5);
    // The texts compare as the texts they view, wherever they lie.
    const std::span<const PlaceNameReadings::Reading> honmachiReadings = table.readingsOf(u"本町");
    EXPECT_TRUE(honmachiReadings[0].writing == honmachiReadings[1].writing);
    EXPECT_TRUE(honmachiReadings[0].kana != honmachiReadings[1].kana);
    EXPECT_TRUE(honmachi.kana == u"ホンマチ");
    EXPECT_TRUE(u"ホンマチ"_qs == honmachi.kana);
}

// The analyser (ipadic) reads 勝平 as the given name ショウヘイ, 新屋 in 新屋駅 as アタラシヤ,
// 通町 as カヨイマチ and 八橋 as the number 八 with the counter 橋.
const PlaceNameReadings &smallTable()
{
    // The numbers of towns decide the cases below, so changing one can turn a case around. For 勝平
    // the 2 towns of カツヒラ outweigh the 1 of ショウヘイ, and for 新屋 the 17 of アラヤ outweigh the 1 of
    // アタラシヤ.
    static const PlaceNameReadings table = PlaceNameReadings::parse(
        "勝平\tカツヒラ\t2\t05\n"
        "平形\tヒラカタ\t1\t07\n"
        "新屋\tアラヤ\t17\t05,06\n"
        "新屋\tアタラシヤ\t1\t02\n"
        "本町\tホンチョウ\t223\t01,13\n"
        "本町\tホンマチ\t354\t05,47\n"
        "通町\tトオリマチ\t11\t04,05\n"
        "通町\tトオリチョウ\t10\t03\n"
        "八橋\tヤバセ\t4\t05,31\n"
        "浜街道\tハマガイドウ\t3\t12\n"
        "牧場\tマキバ\t2\t01\n"
        "館前\tタテマエ\t2\t02\n"
        "住吉町\tスミヨシチョウ\t79\t01,13\n"
        "住吉町\tスミヨシマチ\t13\t05,42\n"
        "原\tバラ\t3\t05\n"
        "勝平\tショウヘイ\t1\t13\n"); // the analyser's, of half as many towns as カツヒラ
    return table;
}

struct PlaceCase
{
    const char *name;
    const char *text;
    // A code from 1 to 47 as in the table's last column, or 0 for none.
    int prefecture;
    // Written as pronounced, with long vowels as ー: the table's スミヨシチョウ is expected as スミヨシチョー.
    const char *kana;
};

void PrintTo(const PlaceCase &row, std::ostream *out)
{
    *out << row.name;
}

class PlaceNames : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(PlaceNames, AreReadAsTheTownsReadThem)
{
    const PlaceCase &row = GetParam();
    // The user's list is left empty because it would win over the table; here the analyser and the
    // table alone decide.
    const KanaReading reading(ReadingDictionary(), MecabDictionary::installed(), smallTable(), row.prefecture);
    ASSERT_TRUE(reading.hasAnalyser());
    EXPECT_EQ(reading.toKana(QString::fromUtf8(row.text)).toStdString(), std::string(row.kana));
}

// Several cases differ in the prefecture alone. 住吉町 takes スミヨシチョウ with its 79 towns when the
// prefecture is 0, スミヨシマチ with 13 towns in 42, where a row lists it, and the commonest again in
// 23, which no row of that name lists. 浜街道 keeps the analyser's カイドー although three towns say
// ガイドウ, since voicing is the whole difference.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceNames,
    ::testing::Values(
        PlaceCase{"AGivenNameIsATownsName", "勝平交番前", 0, "カツヒラコーバンマエ"},
        PlaceCase{"OneTownsReadingDoesNotOutweighTheAnalyser", "平形", 0, "ヒラガタ"},
        PlaceCase{"TheAnalysersReadingOfFewTowns", "新屋駅入口", 0, "アラヤエキイリグチ"},
        PlaceCase{"TheAnalysersReadingOfManyTownsStands", "本町", 0, "ホンマチ"},
        PlaceCase{"ARunOfWords", "通町", 0, "トオリマチ"},
        PlaceCase{"ANumeralInAName", "八橋", 0, "ヤバセ"},
        PlaceCase{"OnlyTheVoicingDiffers", "浜街道", 0, "ハマカイドー"},
        PlaceCase{"ACommonNounAlone", "牧場入口", 0, "ボクジョーイリグチ"},
        PlaceCase{"ACommonNounAsTheWholeName", "牧場", 0, "ボクジョー"},
        PlaceCase{"ACommonNounOutsideItsTownsPrefecture", "牧場", 5, "ボクジョー"},
        // Where the route's prefecture has a town so written, the town it is.
        PlaceCase{"ACommonNounInItsTownsPrefecture", "牧場入口", 1, "マキバイリグチ"},
        PlaceCase{"NoRunStartsWithASuffix", "ねぶり流し館前", 0, "ネブリナガシカンマエ"},
        PlaceCase{"TheCommonestReadingAnywhere", "住吉町", 0, "スミヨシチョー"},
        PlaceCase{"TheReadingOfTheRoutesPrefecture", "住吉町", 42, "スミヨシマチ"},
        PlaceCase{"APrefectureWithoutThePlace", "住吉町", 23, "スミヨシチョー"},
        // One character tells no place: not even the towns of the route's prefecture outweigh the analyser.
        PlaceCase{"AOneCharacterName", "原", 5, "ハラ"},
        PlaceCase{"InASentence", "次は、勝平、勝平です", 0, "ツギワ、カツヒラ、カツヒラデス"}));

// The small table would give カツヒラ, as in the first case above. The list's しょうへい replaces it and is
// still respelled as pronounced, ショーヘー.
TEST(PlaceNames, TheUsersListStillWins)
{
    const KanaReading reading(ReadingDictionary::parse("勝平,しょうへい\n"), MecabDictionary::installed(), smallTable());
    ASSERT_TRUE(reading.hasAnalyser());
    EXPECT_EQ(reading.toKana(u"勝平交番前"_qs), u"ショーヘーコーバンマエ"_qs);
}

TEST(PlaceNames, TheTableBuiltInHoldsTheCountrysTowns)
{
    const PlaceNameReadings &table = PlaceNameReadings::builtIn();
    EXPECT_GT(table.size(), 100000);
    // Filters on the joined strings of kanaOf, so other readings of 八橋 may exist beside this one.
    const QStringList yabase = kanaOf(table, "八橋").filter(u"ヤバセ"_qs);
    ASSERT_EQ(yabase.size(), 1);
    const KanaReading reading(ReadingDictionary(), MecabDictionary::installed(), table, 5);
    ASSERT_TRUE(reading.hasAnalyser());
    EXPECT_EQ(reading.toKana(u"茨島三丁目"_qs), u"バラジマサンチョーメ"_qs);
}

// The image built with the program holds every well-formed row of the text table it was made
// of, with its kana, towns and prefectures, each name's readings the commonest first.
TEST(PlaceNames, TheBuiltImageHoldsEveryRowOfTheTextTable)
{
    QFile file(QStringLiteral(UNARIO_SOURCE_DIR "/announce/place_readings.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const PlaceNameReadings &table = PlaceNameReadings::builtIn();
    std::set<QString> writings;
    qsizetype rows = 0;
    qsizetype longest = 0;
    // The lines and their fields are views into text, which must stay alive and unchanged
    // throughout the loop.
    for (const QStringView line : QStringView(text).tokenize(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        const QList<QStringView> fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 4) << line.toString().toStdString();
        quint64 prefectures = 0;
        // Builds the mask the table should hold: 05,31 sets bits 5 and 31.
        for (const QStringView code : fields[3].split(u','))
            prefectures |= quint64(1) << code.toInt();
        const std::span<const PlaceNameReadings::Reading> readings = table.readingsOf(fields[0]);
        // All four values must agree in one reading, as a writing can have several that differ in
        // kana, towns or prefectures.
        const auto found = std::find_if(readings.begin(), readings.end(), [&](const PlaceNameReadings::Reading &reading) {
            return reading.kana.view() == fields[1] && reading.towns == fields[2].toInt()
                && reading.prefectures == prefectures && reading.writing.view() == fields[0];
        });
        ASSERT_NE(found, readings.end()) << line.toString().toStdString();
        // Equal numbers of towns may stand in either order, because the comparison is strict.
        ASSERT_TRUE(std::is_sorted(readings.begin(), readings.end(), [](const auto &a, const auto &b) {
            return a.towns > b.towns;
        })) << line.toString().toStdString();
        writings.insert(fields[0].toString());
        longest = std::max(longest, fields[0].size());
        ++rows;
    }
    // Keeps the test from passing on a text table that is empty or cut short, for which the loop
    // would check little or nothing.
    EXPECT_GT(rows, 120000);
    // The size counts different writings, not rows. As each writing of the text was found above,
    // equal numbers also mean that the image holds no writing the text lacks.
    EXPECT_EQ(table.size(), qsizetype(writings.size()));
    EXPECT_EQ(table.longestWriting(), longest);
}

TEST(PlaceNames, AnImageOfAnotherFormOrCutShortIsAnEmptyTable)
{
    const PlaceNameReadings parsed = PlaceNameReadings::parse("本町\tホンマチ\t354\t05,47\n");
    const QByteArray image = parsed.image().toByteArray();
    // Shows first that the untouched image loads, so the empty tables below come from the damage
    // alone.
    ASSERT_EQ(PlaceNameReadings::ofImage(image).size(), 1);
    EXPECT_EQ(PlaceNameReadings::ofImage(image).readingsOf(u"本町").front().kana.view(), u"ホンマチ");
    QByteArray otherForm = image;
    // Writing to the copy detaches it from the shared bytes, so image stays whole for the
    // shortened case below.
    otherForm[0] = 'X';
    EXPECT_EQ(PlaceNameReadings::ofImage(otherForm).size(), 0);
    EXPECT_TRUE(PlaceNameReadings::ofImage(otherForm).readingsOf(u"本町").empty());
    EXPECT_EQ(PlaceNameReadings::ofImage(image.left(20)).size(), 0);
    EXPECT_EQ(PlaceNameReadings::ofImage(QByteArray()).size(), 0);
}

} // namespace
