#include "announce/romanization.h"

#include <gtest/gtest.h>

namespace {

struct NameCase
{
    const char *kana;
    const char *plain;
    const char *macrons;
};

void PrintTo(const NameCase &row, std::ostream *out)
{
    *out << row.kana;
}

class RomanizationCases : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(RomanizationCases, WritesModifiedHepburn)
{
    const NameCase &row = GetParam();
    const QString kana = QString::fromUtf8(row.kana);
    EXPECT_EQ(Romanization::stopName(kana).toStdString(), row.plain);
    EXPECT_EQ(Romanization::stopName(kana, Romanization::LongVowels::Macrons).toStdString(), row.macrons);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RomanizationCases,
    ::testing::Values(
        // Long vowels: おう, おお, うう, ー; ああ, いい, えい are written as they stand.
        NameCase{"とうきょう", "Tokyo", "Tōkyō"}, NameCase{"おおさか", "Osaka", "Ōsaka"},
        NameCase{"じゅうじょう", "Jujo", "Jūjō"}, NameCase{"ふうき", "Fuki", "Fūki"},
        NameCase{"センター", "Senta", "Sentā"}, NameCase{"ターミナル", "Taminaru", "Tāminaru"},
        NameCase{"にいがた", "Niigata", "Niigata"}, NameCase{"めいじ", "Meiji", "Meiji"},
        NameCase{"おかあさん", "Okaasan", "Okaasan"},
        // ん before a vowel or y, before b, m and p, and at the end.
        NameCase{"しんおおさか", "Shin'osaka", "Shin'ōsaka"}, NameCase{"きんえい", "Kin'ei", "Kin'ei"},
        NameCase{"しんやま", "Shin'yama", "Shin'yama"}, NameCase{"しんばし", "Shinbashi", "Shinbashi"},
        NameCase{"にほんまつ", "Nihonmatsu", "Nihonmatsu"}, NameCase{"かんぱち", "Kanpachi", "Kanpachi"},
        NameCase{"ほんまち", "Honmachi", "Honmachi"}, NameCase{"せんにち", "Sennichi", "Sennichi"},
        // Small っ doubles the next consonant, and is t before ch.
        NameCase{"さっぽろ", "Sapporo", "Sapporo"}, NameCase{"はっちょうぼり", "Hatchobori", "Hatchōbori"},
        NameCase{"いっしき", "Isshiki", "Isshiki"}, NameCase{"ロッテ", "Rotte", "Rotte"},
        // ぢ and づ are read as じ and ず; y-sounds and the sounds of borrowed words.
        NameCase{"はなぢ", "Hanaji", "Hanaji"}, NameCase{"ちぢみ", "Chijimi", "Chijimi"},
        NameCase{"かみつづき", "Kamitsuzuki", "Kamitsuzuki"}, NameCase{"ぢゃや", "Jaya", "Jaya"},
        NameCase{"ひゃくにん", "Hyakunin", "Hyakunin"}, NameCase{"ティーガーデン", "Tigaden", "Tīgāden"},
        NameCase{"ヴィラ", "Vira", "Vira"}, NameCase{"ふぁみりー", "Famiri", "Famirī"},
        // Suffix words after at least two morae; names that merely end in them stay whole.
        NameCase{"しやくしょまえ", "Shiyakusho-mae", "Shiyakusho-mae"},
        NameCase{"シヤクショマエ", "Shiyakusho-mae", "Shiyakusho-mae"},
        NameCase{"せんだいえきまえ", "Sendai-ekimae", "Sendai-ekimae"},
        NameCase{"えきまえ", "Ekimae", "Ekimae"}, NameCase{"なまえ", "Namae", "Namae"},
        NameCase{"こうえんいりぐち", "Koen-iriguchi", "Kōen-iriguchi"},
        NameCase{"ながのえき", "Nagano-eki", "Nagano-eki"}, NameCase{"やまぐち", "Yamaguchi", "Yamaguchi"},
        NameCase{"かわぐち", "Kawaguchi", "Kawaguchi"},
        // Real stops: words apart by blanks or ・, each with a capital.
        NameCase{"しみんびょういんまえ", "Shiminbyoin-mae", "Shiminbyōin-mae"},
        NameCase{"ちゅうおう・じゅんかんせん", "Chuo Junkansen", "Chūō Junkansen"},
        NameCase{"なかのしま　こうえん", "Nakanoshima Koen", "Nakanoshima Kōen"},
        NameCase{"おおどおり", "Odori", "Ōdōri"}, NameCase{"ごうどうちょうしゃまえ", "Godochosha-mae", "Gōdōchōsha-mae"},
        NameCase{"ひがしおうじ", "Higashioji", "Higashiōji"}, NameCase{"  ", "", ""}));

} // namespace
