/*
 * Reads the stops of a route as the voice would and checks, for each, the kana, where the reading
 * came from and the doubts about it. The stops first settle a prefecture, which then affects how a
 * name such as 住吉町 is read. A trace kept with each line records what happened, and the doubts are
 * that trace put into words. The last test sets the marks of a trace by hand, so it needs neither
 * dictionary nor route.
 */
#include "announce/stop_reading_check.h"

#include <gtest/gtest.h>

namespace {

// A route in Akita: its towns read 住吉町 スミヨシマチ, most of the country スミヨシチョウ.
const QStringList AkitaRoute{u"茨島"_qs, u"八橋"_qs, u"勝平交番前"_qs, u"将軍野"_qs, u"外旭川"_qs};

struct CheckCase
{
    const char *name;
    const char *stop;
    // The text of a reading list, one pair to a line; empty for a stop the list says nothing
    // about.
    const char *readings;
    StopReadingCheck::Source source;
    // The doubts in words, or an empty string where the reading is sure.
    const char *doubts;
};

void PrintTo(const CheckCase &row, std::ostream *out)
{
    *out << row.name;
}

class StopReadingMarks : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(StopReadingMarks, SayWhereAReadingComesFromAndWhyItIsDoubtful)
{
    const CheckCase &row = GetParam();
    // The stop in question goes last, so its line is the last of lines(). The five stops before it
    // are there to settle the region.
    const StopReadingCheck check(AkitaRoute + QStringList{QString::fromUtf8(row.stop)},
                                 ReadingDictionary::parse(row.readings));
    ASSERT_TRUE(check.hasAnalyser());
    // The added stop counts towards the region too. Were the prefecture no longer 5, the regional
    // readings expected below would mean nothing, so the case ends here.
    ASSERT_EQ(check.prefecture(), 5);
    const StopReadingCheck::Line line = check.lines().back();
    EXPECT_EQ(line.source, row.source);
    EXPECT_EQ(StopReadingCheck::doubts(line.trace), QString::fromUtf8(row.doubts)) << qPrintable(line.kana);
    // Ties the two answers together: a trace is unsure exactly when there are words for its
    // doubts.
    EXPECT_EQ(line.trace.isUnsure(), *row.doubts != '\0');
}

using Source = StopReadingCheck::Source;

// The name of a row becomes part of the test's name, so it must be unique and hold only ASCII
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StopReadingMarks,
    ::testing::Values(
        // 前 is a word of one kanji; one alone does not make a name pieced together.
        CheckCase{"ACommonWordIsSure", "市役所前", "", Source::Analyser, ""},
        CheckCase{"APlaceOfOneReadingIsSure", "茨島", "", Source::Places, ""},
        CheckCase{"TheListsReadingIsTheAuthors", "住吉町", "住吉町,すみよしまち\n", Source::List, ""},
        // スミヨシマチ only because the route lies in Akita.
        CheckCase{"AReadingOnlyTheRegionGivesIsDoubtful", "住吉町", "", Source::Places, "regional"},
        // The analyser's コクフ; the towns so written are クニトミ.
        CheckCase{"TheTownsReadTheWordOtherwise", "国富", "", Source::Analyser, "towns read it otherwise"},
        CheckCase{"AnUnknownWord", "彁彁", "", Source::Analyser, "unknown word"},
        // 舟 and 廻 read apart, as フネマワリ (the operator's センマル).
        CheckCase{"ANamePiecedTogetherFromOneKanjiWords", "舟廻", "", Source::Analyser, "pieced together"}),
    [](const ::testing::TestParamInfo<CheckCase> &info) { return info.param.name; });

TEST(StopReadingCheck, ReadsEveryStopInTheRoutesOrderWithoutARegionWhereNoneStandsOut)
{
    // These two stops are too little to settle a prefecture, so 住吉町 gets チョー here and not the マチ
    // of the Akita route.
    const StopReadingCheck check(QStringList{u"駅前"_qs, u"住吉町"_qs}, ReadingDictionary());
    EXPECT_EQ(check.prefecture(), 0);
    const std::vector<StopReadingCheck::Line> lines = check.lines();
    // Must stop the test on failure, as both elements are used by index below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].name, u"駅前"_qs);
    EXPECT_EQ(lines[1].kana, u"スミヨシチョー"_qs);
    // Without a region nothing is regional; the towns' several readings are.
    EXPECT_EQ(StopReadingCheck::doubts(lines[1].trace), u"read otherwise elsewhere"_qs);
}

} // namespace

namespace {

TEST(StopReadingCheckWords, EveryDoubtHasItsWordsInBothLanguages)
{
    struct Case
    {
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*mark)(ReadingTrace &);
        const char16_t *english;
        const char16_t *japanese;
    };
    // One word of a single kanji is no doubt, two are. Several doubts are joined by ", " in
    // English and by 、 in Japanese, the unknown word before the regional reading.
    const Case cases[] = {
        {[](ReadingTrace &) {}, u"", u""},
        {[](ReadingTrace &t) { t.unknownWord = true; }, u"unknown word", u"辞書にない語"},
        {[](ReadingTrace &t) { t.townsDiffer = true; }, u"towns read it otherwise", u"町域の読みと違う"},
        {[](ReadingTrace &t) { t.readElsewhere = true; }, u"read otherwise elsewhere", u"土地により読みが違う"},
        {[](ReadingTrace &t) { t.regional = true; }, u"regional", u"この地域だけの読み"},
        {[](ReadingTrace &t) { t.oneKanjiWords = 1; }, u"", u""},
        {[](ReadingTrace &t) { t.oneKanjiWords = 2; }, u"pieced together", u"一字ずつの読みの継ぎ合わせ"},
        {[](ReadingTrace &t) {
             t.unknownWord = true;
             t.regional = true;
         },
         u"unknown word, regional", u"辞書にない語、この地域だけの読み"},
    };
    for (const Case &c : cases) {
        // A new trace for each case, so that no mark is carried over from the one before.
        ReadingTrace trace;
        c.mark(trace);
        EXPECT_EQ(StopReadingCheck::doubts(trace), QString::fromUtf16(c.english));
        EXPECT_EQ(StopReadingCheck::doubtsInJapanese(trace), QString::fromUtf16(c.japanese));
    }
}

} // namespace
