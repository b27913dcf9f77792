/*
 * Checks which route number is proposed for a feed's short name. Most of the work is a table: a
 * row gives the short name, the numbers already taken and the expected proposal, and the test
 * hands the row's set to the proposal as a callback that it can ask about a number. A separate
 * test covers the end of the search, where the callback leaves nothing free and the proposal comes
 * back empty.
 */
#include "gtfs_window/route_number_proposal.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

struct ProposalCase
{
    const char *name;
    QString shortName;
    QSet<QString> taken;
    QString proposed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ProposalCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ProposalCase &row, std::ostream *out)
{
    *out << row.name;
}

class RouteNumberProposalTest : public ::testing::TestWithParam<ProposalCase>
{
};

TEST_P(RouteNumberProposalTest, TakesTheShortNamesDigitsElseTheNextFreeNumber)
{
    const ProposalCase &row = GetParam();
    // The callback answers true for a taken number. For "①系統" with 1 taken the search passes over
    // 1 and the result is "2".
    EXPECT_EQ(RouteNumberProposal::propose(row.shortName, [&](const QString &n) { return row.taken.contains(n); }),
              row.proposed);
}

// The lambda at the end makes the row's name part of the test's name, so names must be unique and
// hold letters and digits alone.
INSTANTIATE_TEST_SUITE_P(
    Names, RouteNumberProposalTest,
    ::testing::Values(
        ProposalCase{"Digits", QStringLiteral("12"), {}, QStringLiteral("12")},
        // The digits are proposed even when that route exists: the window warns before replacing.
        ProposalCase{"DigitsOfATakenRoute", QStringLiteral("12"), {QStringLiteral("12")}, QStringLiteral("12")},
        ProposalCase{"DigitsAmongKanji", QStringLiteral("快速3"), {}, QStringLiteral("3")},
        ProposalCase{"FullWidthDigits", QStringLiteral("１２系統"), {}, QStringLiteral("12")},
        ProposalCase{"DigitsAcrossADash", QStringLiteral("A-1-2"), {}, QStringLiteral("12")},
        // A circled number or a superscript is no digit of the route's number.
        ProposalCase{"CircledNumber", QStringLiteral("①系統"), {QStringLiteral("1")}, QStringLiteral("2")},
        ProposalCase{"Superscript", QStringLiteral("12²"), {}, QStringLiteral("12")},
        ProposalCase{"LeadingZerosDropped", QStringLiteral("007"), {}, QStringLiteral("7")},
        ProposalCase{"FiveDigits", QStringLiteral("99999"), {}, QStringLiteral("99999")},
        ProposalCase{"SixDigitsCannotBeTyped", QStringLiteral("123456"), {QStringLiteral("1")}, QStringLiteral("2")},
        ProposalCase{"AllZeroIsNoRoute", QStringLiteral("0"), {}, QStringLiteral("1")},
        ProposalCase{"NoDigits", QString(), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")},
                     QStringLiteral("3")},
        ProposalCase{"NoDigitsNothingTaken", QStringLiteral("環状線"), {}, QStringLiteral("1")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RouteNumberProposal, IsEmptyWhenEveryTypableNumberIsTaken)
{
    // With everything taken the search has to come to an end and give an empty string.
    EXPECT_EQ(RouteNumberProposal::propose(QString(), [](const QString &) { return true; }), QString());
    // Six digits are beyond what the console types, even when that file is free.
    EXPECT_EQ(RouteNumberProposal::propose(QString(), [](const QString &n) { return n != u"100000"; }), QString());
}

} // namespace
