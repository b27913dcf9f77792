/*
 * Converts short Japanese announcements to katakana and compares the result text for text. Each
 * table row builds its own KanaReading from a user's list in CSV form and the default analyser, so
 * rows share no state. The last test points the analyser at a folder that does not exist and
 * checks what is still read.
 */
#include "announce/kana_reading.h"

#include <gtest/gtest.h>

namespace {

struct ReadingCase
{
    // Becomes the end of the test's name, so GoogleTest needs it unique and made of letters,
    // digits and underscores.
    const char *name;
    const char *readings;
    const char *text;
    const char *kana;
};

void PrintTo(const ReadingCase &row, std::ostream *out)
{
    *out << row.name;
}

class KanaReadingCases : public ::testing::TestWithParam<ReadingCase>
{
};

TEST_P(KanaReadingCases, ReadsAsTheVoiceShouldSpeak)
{
    const ReadingCase &row = GetParam();
    const KanaReading reading(ReadingDictionary::parse(row.readings));
    // Stops here so that a missing dictionary is reported as such and not as wrong kana.
    ASSERT_TRUE(reading.hasAnalyser());
    EXPECT_EQ(reading.toKana(QString::fromUtf8(row.text)), QString::fromUtf8(row.kana));
}

INSTANTIATE_TEST_SUITE_P(
    Table, KanaReadingCases,
    ::testing::Values(
        ReadingCase{"ParticleHaReadsWa", "", "次は、駅前です。", "ツギワ、エキマエデス。"},
        ReadingCase{"ParticleHeReadsE", "", "駅へ行きます。", "エキエイキマス。"},
        ReadingCase{"LongVowelsAsPronounced", "", "降りる方は", "オリルカタワ"},
        // Read フリ (as in rain) without the user's reading.
        ReadingCase{"MisreadWithoutTheList", "", "降りの方", "フリノホー"},
        ReadingCase{"TheListOverridesAMisread", "降り,おり\n", "降りの方", "オリノホー"},
        ReadingCase{"LongestWritingFirst", "駅,エキ\n駅前,えきまえどおり\n", "次は駅前です",
                    "ツギワエキマエドオリデス"},
        ReadingCase{"ShorterEntryWhereTheLongerDoesNotMatch", "駅,エキ\n駅前,えきまえどおり\n",
                    "駅の前", "エキノマエ"},
        ReadingCase{"TheListWinsWhereABuiltInReadingOverlaps", "方,ほう\n", "お降りの方は",
                    "オオリノホーワ"},
        ReadingCase{"ABadLineIsSkipped", "降り\n降り,fури\n降り,おり\n", "降りの方", "オリノホー"},
        ReadingCase{"BlanksBetweenWordsStay", "", "3番 のりば", "サンバン ノリバ"},
        // Kana punctuation in a reading is a pause, as between the names it joins.
        ReadingCase{"PunctuationInAReadingPauses",
                    "中山道・水薬師,なかせんどう・みずやくし\n堺＝護国寺,さかい＝ごこくじ\n大手御門,おおて\u3000ごもん\n",
                    "中山道・水薬師、堺＝護国寺、大手御門", "ナカセンドー ミズヤクシ、サカイ ゴコクジ、オオテ ゴモン"}),
    [](const ::testing::TestParamInfo<ReadingCase> &info) { return info.param.name; });

TEST(KanaReading, WithoutTheAnalyserKanaNumbersAndPausesGetThrough)
{
    const KanaReading reading(ReadingDictionary::parse("駅前,えきまえ\n"),
                              MecabDictionary(QStringLiteral("/nonexistent"), 8, QStringLiteral("none")));
    ASSERT_FALSE(reading.hasAnalyser());
    // 次 is not in the list and is dropped, は keeps its spelling ハ where the analyser gives ワ,
    // half-width ﾊﾞｽ is widened to バス, and 12 is read as ジューニ.
    EXPECT_EQ(reading.toKana(QStringLiteral("次は、駅前です。ﾊﾞｽ 12")),
              QStringLiteral("ハ、エキマエデス。バス ジューニ"));
}

} // namespace
