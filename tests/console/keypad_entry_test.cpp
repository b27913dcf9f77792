/*
 * Feeds key sequences to a keypad entry and compares its route display, its section display and
 * the display that takes the next digit. Each case starts with a new entry, so no digits carry
 * over from one to the next. The digit lists, which turn chosen digits into a text without any
 * keys, are checked at the end.
 */
#include "console/digit_lists.h"
#include "console/keypad_entry.h"

#include <gtest/gtest.h>

namespace {

constexpr int R = KeypadEntry::RouteKey;
constexpr int S = KeypadEntry::SectionKey;

struct KeyCase
{
    const char *name;
    std::vector<int> keys;
    QString route;
    QString section;
    // 0 while digits go to the section, -1 while they go to the route.
    qint16 target;
};

class KeypadSequences : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(KeypadSequences, FillTheDisplays)
{
    const KeyCase &row = GetParam();
    KeypadEntry entry;
    for (int key : row.keys)
        entry.press(key);
    EXPECT_EQ(entry.routeText(), row.route);
    EXPECT_EQ(entry.sectionText(), row.section);
    EXPECT_EQ(entry.keypadTarget(), row.target);
}

// A null string compares equal to an empty one, so a cleared display may give either.
const QString Empty;

// The route holds five digits and the section three; further digits are dropped and do not push
// out earlier ones. Pressing a display's own key again empties it and leaves the other alone.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeypadSequences,
    ::testing::Values(
        KeyCase{"DigitsFirstGoToTheSection", {1, 2}, Empty, QStringLiteral("12"), 0},
        KeyCase{"RouteThenDigits", {R, 0, 0, 0, 1, 2}, QStringLiteral("00012"), Empty, -1},
        KeyCase{"SixthRouteDigitIgnored", {R, 1, 2, 3, 4, 5, 6}, QStringLiteral("12345"), Empty, -1},
        KeyCase{"FourthSectionDigitIgnored", {9, 8, 7, 6}, Empty, QStringLiteral("987"), 0},
        KeyCase{"RouteKeyClearsOnlyTheRoute", {1, R, 5, R}, Empty, QStringLiteral("1"), -1},
        KeyCase{"SectionKeyClearsOnlyTheSection", {R, 4, S, 2, S}, QStringLiteral("4"), Empty, 0},
        KeyCase{"RouteThenSection", {R, 1, 2, S, 3}, QStringLiteral("12"), QStringLiteral("3"), 0},
        KeyCase{"SectionKeyInSectionState", {7, S, 8}, Empty, QStringLiteral("8"), 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KeypadEntry, ARouteEnteredFromElsewhereStandsAloneAndTakesTheNextDigits)
{
    struct Case
    {
        const char *name;
        std::vector<int> before;
        QString route;
        QString shown;
    };
    const Case cases[] = {
        {"after a route and section typed", {R, 4, 1, S, 9, 9}, QStringLiteral("12"), QStringLiteral("12")},
        {"while a route is typed", {R, 4}, QStringLiteral("12"), QStringLiteral("12")},
        {"five digits", {S, 1, 2, 3}, QStringLiteral("32767"), QStringLiteral("32767")},
        {"more than the display holds", {}, QStringLiteral("123456"), QStringLiteral("12345")},
    };
    for (const Case &c : cases) {
        KeypadEntry entry;
        for (const int key : c.before)
            entry.press(key);
        // Replaces what was typed: after the route key and 4, entering 12 shows 12 and not 412.
        // The section is emptied as well, and too long a route keeps its first five digits.
        entry.enterRoute(c.route);
        EXPECT_EQ(entry.routeText(), c.shown) << c.name;
        EXPECT_EQ(entry.sectionText(), Empty) << c.name;
        EXPECT_EQ(entry.keypadTarget(), KeypadEntry::TargetRoute) << c.name;
    }
}

TEST(DigitLists, JoinTheChosenDigitsLeftToRight)
{
    // -1 is a list without a choice and adds nothing, not even a gap, while a chosen 0 is kept.
    EXPECT_EQ(joinedDigitListText({-1, -1, -1, 1, 2}), QStringLiteral("12"));
    EXPECT_EQ(joinedDigitListText({-1, -1, -1, -1, -1}), QString());
    EXPECT_EQ(joinedDigitListText({0, 0, 0, 1, 2}), QStringLiteral("00012"));
    EXPECT_EQ(joinedDigitListText({3, -1, 4}), QStringLiteral("34"));
}

} // namespace
