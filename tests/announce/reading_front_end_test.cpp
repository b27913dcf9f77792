/*
 * Checks the whole path from written text to the kana handed to the voice, without a user's list
 * except in one long-vowel test. Tables of numbers, counters, letters and full sentences share one
 * fixture and one KanaReading; further tests cover the marking of long vowels, the set of
 * characters that may reach the voice, and independence from MeCab's configuration. The analyser's
 * dictionary must be installed for the expected readings to hold.
 */
#include "announce/kana_reading.h"
#include "announce/long_vowels.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct SpokenCase
{
    const char *name;
    const char *text;
    const char *kana;
};

void PrintTo(const SpokenCase &row, std::ostream *out)
{
    *out << row.name;
}

// Built on first use and kept for the whole run, so the many rows do not each load the analyser
// again. It therefore also keeps whatever environment was in force at that first call.
const KanaReading &withoutList()
{
    static const KanaReading reading{ReadingDictionary()};
    return reading;
}

class FrontEndCases : public ::testing::TestWithParam<SpokenCase>
{
};

TEST_P(FrontEndCases, ReadsAsAnAnnouncementSaysIt)
{
    const SpokenCase &row = GetParam();
    ASSERT_TRUE(withoutList().hasAnalyser());
    EXPECT_EQ(withoutList().toKana(QString::fromUtf8(row.text)).toStdString(), std::string(row.kana));
}

// Digits are grouped by four: 12345 is 1 myriad and 2345, giving イチマン and then ニセンサンビャクヨンジューゴ. A
// comma joins digits when groups of three follow, so 1,000,000 is one number but 1,20 is two. A
// leading zero, as in 0120, or more than sixteen digits switches to reading digit by digit; 0
// alone and 0.25 are still numbers.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FrontEndCases,
    ::testing::Values(
        SpokenCase{"Zero", "0", "ゼロ"},
        SpokenCase{"Ten", "10", "ジュー"},
        SpokenCase{"Eleven", "11", "ジューイチ"},
        SpokenCase{"SixHundredDoubles", "600", "ロッピャク"},
        SpokenCase{"ThreeThousandVoices", "3000", "サンゼン"},
        SpokenCase{"EightThousand", "8000", "ハッセン"},
        SpokenCase{"Myriads", "12345", "イチマンニセンサンビャクヨンジューゴ"},
        SpokenCase{"ThousandsSeparator", "1,000,000", "ヒャクマン"},
        SpokenCase{"CommaNotBetweenThrees", "1,20", "イチ,ニジュー"},
        SpokenCase{"FullWidthDigits", "２３０", "ニヒャクサンジュー"},
        SpokenCase{"Decimal", "1.5", "イッテンゴ"},
        SpokenCase{"DecimalBelowOne", "0.25", "ゼロテンニゴ"},
        SpokenCase{"LeadingZeroDigitByDigit", "0120", "ゼロイチニゼロ"},
        SpokenCase{"SixteenDigitsStillANumber", "1000000000000000", "センチョー"},
        SpokenCase{"SeventeenDigitsDigitByDigit", "12345678901234567",
                   "イチニサンヨンゴロクナナハチキューゼロイチニサンヨンゴロクナナ"},
        SpokenCase{"LargestCount", "9999999999999999",
                   "キューセンキューヒャクキュージューキューチョーキューセンキューヒャクキュージューキューオク"
                   "キューセンキューヒャクキュージューキューマンキューセンキューヒャクキュージューキュー"}),
    [](const ::testing::TestParamInfo<SpokenCase> &info) { return info.param.name; });

// Number and counter are read as one unit because each changes the other's sound: 10分 is ジュップン,
// but 15分 ends in five and keeps フン. The irregular people counts hold for exactly 1 and 2, so 11人
// is ジューイチニン. Counters that sound alike still differ, サンガイ for 3階 and サンカイ for 3回. Kanji numerals
// need a counter to be a number, hence 一ノ坪 stays a name. 9:00 drops its minutes, and 25:00 is no
// time, so it falls apart into 25 and two zeros.
INSTANTIATE_TEST_SUITE_P(
    Counters, FrontEndCases,
    ::testing::Values(
        SpokenCase{"OneChome", "1丁目", "イッチョーメ"},
        SpokenCase{"FourChome", "4丁目", "ヨンチョーメ"},
        SpokenCase{"EightChome", "8丁目", "ハッチョーメ"},
        SpokenCase{"TenChome", "10丁目", "ジュッチョーメ"},
        SpokenCase{"KanjiOneChome", "一丁目", "イッチョーメ"},
        SpokenCase{"KanjiTwentyThreeChome", "二十三丁目", "ニジューサンチョーメ"},
        SpokenCase{"KanjiWard", "中野一区", "ナカノイック"},
        SpokenCase{"KanjiWithoutCounterIsAName", "一ノ坪", "イチノツボ"},
        SpokenCase{"KanjiTooLongForACount", "九九九九九九九九九九九九九九九九九丁目",
                   "キューキューキューキューキューキューキューキューキューキューキューキューキューキューキューキューキューチョーメ"},
        SpokenCase{"Platform", "3番", "サンバン"},
        SpokenCase{"PlatformLine", "4番線", "ヨンバンセン"},
        SpokenCase{"Number", "9号", "キューゴー"},
        SpokenCase{"Yen", "4円", "ヨエン"},
        SpokenCase{"FareWithThousands", "1,000円", "センエン"},
        SpokenCase{"FourOClock", "4時", "ヨジ"},
        SpokenCase{"SevenOClock", "7時", "シチジ"},
        SpokenCase{"NineOClock", "9時", "クジ"},
        SpokenCase{"OneMinute", "1分", "イップン"},
        SpokenCase{"ThreeMinutes", "3分", "サンプン"},
        SpokenCase{"FourMinutes", "4分", "ヨンプン"},
        SpokenCase{"SixMinutes", "6分", "ロップン"},
        SpokenCase{"EightMinutes", "8分", "ハップン"},
        SpokenCase{"TenMinutes", "10分", "ジュップン"},
        SpokenCase{"FifteenMinutes", "15分", "ジューゴフン"},
        SpokenCase{"OnePerson", "1人", "ヒトリ"},
        SpokenCase{"TwoPeople", "2人", "フタリ"},
        SpokenCase{"FourPeople", "4人", "ヨニン"},
        SpokenCase{"ElevenPeople", "11人", "ジューイチニン"},
        SpokenCase{"OneStick", "1本", "イッポン"},
        SpokenCase{"ThreeSticks", "3本", "サンボン"},
        SpokenCase{"FourSticks", "4本", "ヨンホン"},
        SpokenCase{"HundredSticks", "100本", "ヒャッポン"},
        SpokenCase{"ThousandSticks", "1000本", "センボン"},
        SpokenCase{"FirstFloor", "1階", "イッカイ"},
        SpokenCase{"ThirdFloor", "3階", "サンガイ"},
        SpokenCase{"EightTimes", "8回", "ハッカイ"},
        SpokenCase{"ThirdTimeIsNotVoiced", "3回", "サンカイ"},
        SpokenCase{"NorthFourthStreet", "北4条", "キタヨジョー"},
        SpokenCase{"OneLine", "1線", "イッセン"},
        SpokenCase{"RouteNumber", "1系統", "イッケートー"},
        SpokenCase{"CarNumber", "2号車", "ニゴーシャ"},
        SpokenCase{"NativeCount", "2つ目", "フタツメ"},
        SpokenCase{"Time", "14:30", "ジューヨジサンジュップン"},
        SpokenCase{"TimeOnTheHour", "9:00", "クジ"},
        SpokenCase{"NotATime", "25:00", "ニジューゴ ゼロゼロ"}),
    [](const ::testing::TestParamInfo<SpokenCase> &info) { return info.param.name; });

// Latin letters are spelled out one by one, in full width or lower case too, even where a word
// such as Wi-Fi would be said differently; its hyphen becomes a pause. The spelled letters join
// directly to the Japanese that follows, as in NHK前.
INSTANTIATE_TEST_SUITE_P(
    Letters, FrontEndCases,
    ::testing::Values(
        SpokenCase{"JR", "JR", "ジェイアール"},
        SpokenCase{"IC", "IC乗車券", "アイシージョーシャケン"},
        SpokenCase{"NHK", "NHK前", "エヌエイチケーマエ"},
        SpokenCase{"FullWidthLowerCase", "ｊｒ", "ジェイアール"},
        SpokenCase{"MarksBetweenLettersPause", "Wi-Fi", "ダブリューアイ エフアイ"},
        SpokenCase{"Percent", "50%", "ゴジューパーセント"}),
    [](const ::testing::TestParamInfo<SpokenCase> &info) { return info.param.name; });

// The sentences of announcements, read whole.
INSTANTIATE_TEST_SUITE_P(
    Sentences, FrontEndCases,
    ::testing::Values(
        SpokenCase{"Fare", "運賃は230円です", "ウンチンワニヒャクサンジューエンデス"},
        SpokenCase{"HoursAndMinutes", "10時15分", "ジュージジューゴフン"},
        SpokenCase{"Departure", "14:30発", "ジューヨジサンジュップンハツ"},
        SpokenCase{"LettersThenJapanese", "JR駅前へお越しの方は",
                   "ジェイアールエキマエエオコシノカタワ"},
        SpokenCase{"PeopleGettingOff", "お降りの方は", "オオリノカタワ"},
        SpokenCase{"ADirectionStays", "駅の方へ", "エキノホーエ"},
        SpokenCase{"BridgeAfterAName", "寿橋", "コトブキバシ"},
        SpokenCase{"TownBlock", "青山上丁", "アオヤマカミチョー"},
        SpokenCase{"SmallKeInAName", "南ヶ丘", "ミナミガオカ"},
        SpokenCase{"SmallKeAfterANumber", "3ヶ月", "サンカゲツ"},
        SpokenCase{"Destination", "秋田駅行きです", "アキタエキユキデス"},
        SpokenCase{"MiddleDotPauses", "保健所・サンライフ前", "ホケンジョ サンライフマエ"},
        SpokenCase{"WaveDashReadsFrom", "9:00〜", "クジカラ"}),
    [](const ::testing::TestParamInfo<SpokenCase> &info) { return info.param.name; });

// ウ after an o or u sound and イ after an e sound turn into ー, as in コーエン and ケーサツ. Doubled vowels
// such as オオ and イイ stay, and so does カイ. The same エイ is marked in シエイ but left alone in マエイリグチ,
// where マエ ends before イリグチ begins.
TEST(LongVowels, AreMarkedWherePronouncedSo)
{
    const struct
    {
        const char16_t *spelled;
        const char16_t *pronounced;
    } cases[] = {
        {u"コウエン", u"コーエン"},   {u"ケイサツ", u"ケーサツ"},     {u"ユウビン", u"ユービン"},
        {u"キョウ", u"キョー"},       {u"ジュウタク", u"ジュータク"}, {u"シエイ", u"シエー"},
        {u"マエイリグチ", u"マエイリグチ"}, {u"オオドオリ", u"オオドオリ"}, {u"イイダ", u"イイダ"},
        {u"カイ", u"カイ"},           {u"ホウ", u"ホー"},             {u"ゴウ", u"ゴー"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LongVowels::marked(QStringView(c.spelled)), QStringView(c.pronounced)) << QStringView(c.spelled).toString().toStdString();
}

TEST(LongVowels, AreMarkedInTheUsersReadingsToo)
{
    // One reading is in hiragana and one in katakana; both must come out as katakana with the long
    // vowel marked, こうえんまえ as コーエンマエ.
    const KanaReading reading(ReadingDictionary::parse("公園前,こうえんまえ\n警察署,ケイサツショ\n"));
    EXPECT_EQ(reading.toKana(QStringLiteral("公園前と警察署")), QStringLiteral("コーエンマエトケーサツショ"));
}

// Whatever the text, the voice gets katakana and pauses alone: no Latin letter, no digit, no mark
// it would name in English ("Japanese letter" for ・, 〜, a lone ー or ヶ).
TEST(KanaReading, HandsTheVoiceOnlyKatakanaAndPauses)
{
    const QStringList texts = {
        QStringLiteral("ABC123"),        QStringLiteral("Ｗｉ－Ｆｉ完備"), QStringLiteral("3-5"),
        QStringLiteral("１２：３０発"),  QStringLiteral("¥230"),           QStringLiteral("10:75"),
        QStringLiteral("1.2.3"),         QStringLiteral("No.1のりば"),     QStringLiteral("e.g."),
        QStringLiteral("x²"),            QStringLiteral("①番"),            QStringLiteral("ⅣとⅫ"),
        QStringLiteral("㈱ＡＢＣ交通"),  QStringLiteral("99999999999999999999"),
        QStringLiteral("保健所・サンライフ前"), QStringLiteral("14:30〜15:00"), QStringLiteral("ー駅ー"),
        QStringLiteral("ヶ"),            QStringLiteral("★※→"),          QStringLiteral("いすゞ"),
    };
    // One katakana from ァ to ヴ may carry a single ー, or a pause mark stands alone. A leading or
    // doubled ー therefore fails, and ヶ and ・ lie beyond the range. The empty string matches, so a
    // text of nothing but symbols may vanish entirely.
    static const QRegularExpression onlyVoiced(QStringLiteral("^([\\x{30A1}-\\x{30F4}]ー?|[、。,.!?！？ ])*$"));
    for (const QString &text : texts) {
        const QString kana = withoutList().toKana(text);
        EXPECT_TRUE(onlyVoiced.match(kana).hasMatch()) << text.toStdString() << " → " << kana.toStdString();
    }
}

// MeCab's own configuration names a dictionary; the speech never takes it from there.
TEST(KanaReading, MecabrcNamingAnotherOrAMissingDictionaryChangesNoReading)
{
    const QString text = QStringLiteral("次は、駅前です。お降りの方はお知らせください。");
    // Taken before MECABRC is set: if this is the first use of the shared reading, it is built
    // here under the ordinary environment and gives a valid yardstick.
    const QString expected = withoutList().toKana(text);
    QTemporaryDir dir;
    const struct
    {
        const char *name;
        QByteArray rc;
    } cases[] = {
        {"missing", "dicdir = /nonexistent\n"},
        {"EUC-JP ipadic", "dicdir = /var/lib/mecab/dic/ipadic\n"},
        {"with a user dictionary that is not there", "dicdir = /nonexistent\nuserdic = /nonexistent/user.dic\n"},
    };
    for (const auto &c : cases) {
        const QString rc = dir.filePath(QString::fromLatin1(c.name).replace(u' ', u'_') + u".rc");
        QFile file(rc);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.rc);
        // Closing writes out QFile's buffer, so the configuration is complete on disk before a new
        // analyser starts.
        file.close();
        qputenv("MECABRC", QFile::encodeName(rc));
        // A fresh object is needed for each case, since the shared one was built before the
        // variable changed and would prove nothing.
        const KanaReading reading{ReadingDictionary()};
        EXPECT_TRUE(reading.hasAnalyser()) << c.name;
        EXPECT_EQ(reading.toKana(text), expected) << c.name;
    }
    // The environment belongs to the whole process and the configuration files vanish with the
    // temporary folder, so a variable left behind would point later tests at a missing file.
    qunsetenv("MECABRC");
}

} // namespace
