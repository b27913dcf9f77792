/*
 * Runs toQtNameFilters over a table of Windows filter strings, in which NULs divide descriptions
 * from patterns and an empty entry ends the list. Each case gives the string with its length and
 * the Qt filters it should become.
 */
#include "resource_library/name_filters.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FilterCase
{
    const char *name;
    const char16_t *filter;
    qsizetype length;  // the literal holds NULs, so its length is given
    QStringList expected;
};

// GoogleTest calls this to print a parameter; the name is enough to tell the case.
void PrintTo(const FilterCase &c, std::ostream *os)
{
    *os << c.name;
}

// N counts the literal's own closing NUL, so an empty literal has N = 1 and length 0, while NULs
// written out in the text do count.
template <qsizetype N>
constexpr qsizetype lengthOf(const char16_t (&)[N])
{
    return N - 1;
}

// Gives two initialisers, the pointer and the length, from one literal; the u"" in front makes it
// UTF-16.
#define FILTER(text) u"" text, lengthOf(u"" text)

class NameFilters : public ::testing::TestWithParam<FilterCase>
{
};

TEST_P(NameFilters, BecomeQtFiltersWithTheDescriptionShownAndCaseBlindPatterns)
{
    const FilterCase &c = GetParam();
    EXPECT_EQ(toQtNameFilters(QStringView(c.filter, c.length)), c.expected);
}

// Letters turn into pairs such as [wW] and digits stay, so *.mp3 becomes *.[mM][pP]3.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameFilters,
    ::testing::Values(
        FilterCase{"Sounds",
                   FILTER("Waveサウンド(*.wav)\0*.wav\0MP3サウンド(*.mp3)\0*.mp3\0MIDIシーケンス(*.mid)\0*.mid\0\0"),
                   {QStringLiteral("Waveサウンド(*.wav) (*.[wW][aA][vV])"),
                    QStringLiteral("MP3サウンド(*.mp3) (*.[mM][pP]3)"),
                    QStringLiteral("MIDIシーケンス(*.mid) (*.[mM][iI][dD])")}},
        FilterCase{"UpperCasePattern", FILTER("整理券プラグイン(*.4SP)\0*.4SP\0\0"),
                   {QStringLiteral("整理券プラグイン(*.4SP) (*.4[sS][pP])")}},
        FilterCase{"SeveralPatternsSeparatedBySemicolons",
                   FILTER("JPEG画像\0*.jpg; *.jpeg\0\0"),
                   {QStringLiteral("JPEG画像 (*.[jJ][pP][gG] *.[jJ][pP][eE][gG])")}},
        FilterCase{"NothingAfterTheClosingNulCounts",
                   FILTER("ビットマップ(*.bmp)\0*.bmp\0\0GIF画像(*.gif)\0*.gif\0\0"),
                   {QStringLiteral("ビットマップ(*.bmp) (*.[bB][mM][pP])")}},
        FilterCase{"MissingClosingNulIsForgiven", FILTER("GIF画像(*.gif)\0*.gif"),
                   {QStringLiteral("GIF画像(*.gif) (*.[gG][iI][fF])")}},
        FilterCase{"DescriptionWithoutPatternIsDropped",
                   FILTER("GIF画像(*.gif)\0*.gif\0壊れた説明\0\0"),
                   {QStringLiteral("GIF画像(*.gif) (*.[gG][iI][fF])")}},
        FilterCase{"EmptyFilterShowsEveryFile", FILTER(""), {}}),
    [](const ::testing::TestParamInfo<FilterCase> &info) { return std::string(info.param.name); });

} // namespace
