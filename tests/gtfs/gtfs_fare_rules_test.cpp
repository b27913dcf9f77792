/*
 * Writes small feeds to disk with chosen fare and rule files, reads them back through
 * GtfsFeedFiles and GtfsFeed, and checks which fare a ride gets. Most tests ask for the same ride,
 * route R1 from Z1 to Z2, and since the fares of a feed differ in price, the price tells which
 * rule was taken. The parameterized groups cover whether a rule matches, which of several matching
 * rules wins, and which columns may be absent. Feeds with a contains_id rule or with no rules file
 * have tests of their own.
 */
#include "gtfs_test_feed.h"

#include "gtfs/gtfs_feed.h"
#include "gtfs/gtfs_feed_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Five fares F1 to F5 of 100 to 500 yen and the rules given; no fare_rules.txt for null.
std::optional<GtfsFeed> feedWithRules(const char *rules, QString *error,
                                      const char *fares = "fare_id,price\nF1,100\nF2,200\nF3,300\nF4,400\n"
                                                          "F5,500\nF6,600\nF7,700\nF8,800\nF9,900\n")
{
    // The small feed supplies the other files; just the two fare files are replaced, so a
    // difference between cases comes from them.
    GtfsTestFeed testFeed = GtfsTestFeed::small(GtfsTestFeed::Translations::Current);
    testFeed.files[u"fare_attributes.txt"_s] = fares;
    if (rules)
        testFeed.files[u"fare_rules.txt"_s] = rules;
    else
        testFeed.files.remove(u"fare_rules.txt"_s);
    // The folder is shared by all calls in the process, and the counter gives each feed a
    // subfolder of its own: "1", "2" and so on. Reusing one path could leave an earlier
    // fare_rules.txt in a feed that is meant to have none.
    static QTemporaryDir folder;
    static int feeds = 0;
    const QString path = folder.filePath(QString::number(++feeds));
    // Tests reuse one string for several feeds, so an earlier message must not be taken for this
    // one's.
    error->clear();
    EXPECT_TRUE(testFeed.writeFolder(path));
    const std::unique_ptr<GtfsFeedFiles> files = GtfsFeedFiles::open(path, error);
    // The opened files are released on return while the feed lives on in the test, so the feed has
    // to hold what it needs by itself.
    return files ? GtfsFeed::read(*files, GtfsFeed::Fares::Read, error) : std::nullopt;
}

// The price of a ride on route R1 from zone Z1 to zone Z2; 0 for no rule.
double priceFromZ1ToZ2(const std::optional<GtfsFeed> &feed)
{
    // The feed is dereferenced without a check, so callers assert first that it was read.
    const std::optional<GtfsFeed::Fare> fare = feed->fare(u"R1"_s, u"Z1"_s, u"Z2"_s);
    // 0 can stand for "no fare" because none of the fares in these feeds costs 0.
    return fare ? fare->price : 0;
}

struct MatchCase
{
    const char *rule; // route_id,origin_id,destination_id of F1
    bool matches;
};

void PrintTo(const MatchCase &row, std::ostream *os)
{
    *os << row.rule;
}

class GtfsFareRuleMatch : public ::testing::TestWithParam<MatchCase>
{
};

// Each field of a rule is empty (any), equal to the ride's or different from it.
TEST_P(GtfsFareRuleMatch, WhenEachFieldIsEmptyOrEqual)
{
    QString error;
    // The row's text follows the fare, so ",,Z2" becomes the line "F1,,,Z2": any route, any
    // origin, destination Z2. The temporary QByteArray lives until the end of the full expression,
    // which keeps constData() valid during the call.
    const std::optional<GtfsFeed> feed = feedWithRules(
        QByteArray("fare_id,route_id,origin_id,destination_id\nF1," + QByteArray(GetParam().rule) + '\n')
            .constData(),
        &error);
    ASSERT_TRUE(feed) << error.toStdString();
    EXPECT_EQ(priceFromZ1ToZ2(feed), GetParam().matches ? 100 : 0);
}

// Three fields with three states each make 3 × 3 × 3 = 27 rows. A row is false exactly when it
// holds R2 or Z3, whatever its other fields say.
INSTANTIATE_TEST_SUITE_P(
    EmptyEqualDifferent, GtfsFareRuleMatch,
    ::testing::Values(
        MatchCase{",,", true}, MatchCase{",,Z2", true}, MatchCase{",,Z3", false},
        MatchCase{",Z1,", true}, MatchCase{",Z1,Z2", true}, MatchCase{",Z1,Z3", false},
        MatchCase{",Z3,", false}, MatchCase{",Z3,Z2", false}, MatchCase{",Z3,Z3", false},
        MatchCase{"R1,,", true}, MatchCase{"R1,,Z2", true}, MatchCase{"R1,,Z3", false},
        MatchCase{"R1,Z1,", true}, MatchCase{"R1,Z1,Z2", true}, MatchCase{"R1,Z1,Z3", false},
        MatchCase{"R1,Z3,", false}, MatchCase{"R1,Z3,Z2", false}, MatchCase{"R1,Z3,Z3", false},
        MatchCase{"R2,,", false}, MatchCase{"R2,,Z2", false}, MatchCase{"R2,,Z3", false},
        MatchCase{"R2,Z1,", false}, MatchCase{"R2,Z1,Z2", false}, MatchCase{"R2,Z1,Z3", false},
        MatchCase{"R2,Z3,", false}, MatchCase{"R2,Z3,Z2", false}, MatchCase{"R2,Z3,Z3", false}),
    [](const auto &info) {
        // GoogleTest accepts letters, digits and underscores in a test name, so commas are
        // replaced: ",,Z2" becomes "Rule___Z2". Names stay distinct because the fields themselves
        // hold no underscore.
        std::string name;
        for (const char c : std::string(info.param.rule))
            name += c == ',' ? '_' : c;
        return "Rule_" + name;
    });

// The rules that match a ride from Z1 to Z2 on R1, the most specific first; Fn costs n × 100.
constexpr const char *MatchingRules[] = {
    "F1,R1,Z1,Z2", "F2,R1,Z1,", "F3,R1,,Z2", "F4,R1,,", "F5,,Z1,Z2", "F6,,Z1,", "F7,,,Z2", "F8,,,",
};

struct SpecificityCase
{
    const char *name;
    std::vector<int> rules; // of MatchingRules, from 1, in the file's order
    double price;
};

// Gives failures the row's name; GoogleTest would otherwise print the bytes of the struct.
void PrintTo(const SpecificityCase &row, std::ostream *os)
{
    *os << row.name;
}

class GtfsFareRuleSpecificity : public ::testing::TestWithParam<SpecificityCase>
{
};

TEST_P(GtfsFareRuleSpecificity, TakesTheMostSpecificMatchingRule)
{
    QByteArray rules = "fare_id,route_id,origin_id,destination_id\n";
    // Rules are numbered from 1 and the array from 0, so 2 fetches "F2,R1,Z1,". They are written
    // in the order of the row, as that order must not decide the result.
    for (const int rule : GetParam().rules)
        rules += QByteArray(MatchingRules[rule - 1]) + '\n';
    QString error;
    const std::optional<GtfsFeed> feed = feedWithRules(rules.constData(), &error);
    ASSERT_TRUE(feed) << error.toStdString();
    EXPECT_EQ(priceFromZ1ToZ2(feed), GetParam().price);
}

// The first two rows hold the same rules in opposite orders, so a reader that took the first or
// the last match would fail one of them. Each later row drops the strongest rule left. With {8, 7,
// 6, 5, 4} the price is 400: a rule for the route alone beats one that names both zones.
INSTANTIATE_TEST_SUITE_P(
    Order, GtfsFareRuleSpecificity,
    ::testing::Values(
        SpecificityCase{"AllOfThem", {1, 2, 3, 4, 5, 6, 7, 8}, 100},
        SpecificityCase{"AllOfThemLeastSpecificFirst", {8, 7, 6, 5, 4, 3, 2, 1}, 100},
        SpecificityCase{"RouteAndOriginBeforeRouteAndDestination", {8, 7, 6, 5, 4, 3, 2}, 200},
        SpecificityCase{"RouteAndDestination", {8, 7, 6, 5, 4, 3}, 300},
        SpecificityCase{"RouteAloneBeforeOriginAndDestination", {8, 7, 6, 5, 4}, 400},
        SpecificityCase{"OriginAndDestination", {8, 7, 6, 5}, 500},
        SpecificityCase{"OriginBeforeDestination", {8, 7, 6}, 600},
        SpecificityCase{"Destination", {8, 7}, 700},
        SpecificityCase{"NeitherRouteNorZone", {8}, 800}),
    [](const auto &info) { return std::string(info.param.name); });

// A rule that names zones the ride passes through is read by its other fields alone, each empty
// one matching only a ride without it.
TEST(GtfsFareRules, AContainsRuleMatchesItsFieldsExactly)
{
    QString error;
    const std::optional<GtfsFeed> feed = feedWithRules(
        "fare_id,route_id,origin_id,destination_id,contains_id\nF9,R1,,,Z5\n", &error);
    ASSERT_TRUE(feed) << error.toStdString();
    // Without contains_id the empty origin and destination would match any zone and the ride would
    // cost 900. Here they do not match Z1 and Z2, so no fare is found.
    EXPECT_EQ(priceFromZ1ToZ2(feed), 0);
    // Null zones stand for a ride without zones, which is what the two empty fields of this rule
    // ask for.
    const std::optional<GtfsFeed::Fare> zoneless = feed->fare(u"R1"_s, QString(), QString());
    ASSERT_TRUE(zoneless);
    EXPECT_EQ(zoneless->price, 900);
}

struct ColumnsCase
{
    const char *name;
    const char *rules;
    // Not compared when the feed is refused, so the 0 of the row without fare_id is a filler.
    double price;
    const char *error;
};

void PrintTo(const ColumnsCase &row, std::ostream *os)
{
    *os << row.name;
}

class GtfsFareRuleColumns : public ::testing::TestWithParam<ColumnsCase>
{
};

// Only fare_id is required; a column the file lacks is empty in every rule.
TEST_P(GtfsFareRuleColumns, OnlyTheFareIsRequired)
{
    QString error;
    const std::optional<GtfsFeed> feed = feedWithRules(GetParam().rules, &error);
    EXPECT_EQ(error.toStdString(), GetParam().error);
    // A feed that could not be read passes just when its row expects a message, so a read that
    // fails without saying why is caught.
    if (feed)
        EXPECT_EQ(priceFromZ1ToZ2(feed), GetParam().price);
    else
        EXPECT_STRNE(GetParam().error, "");
}

// The first two rows begin with a rule for another route or origin, which must be passed over: F3
// is for R2, so F2 gives 200. FareAlone has a byte order mark and CRLF line ends as well. Its
// literal is split after \xBF because the "fa" of "fare_id" are hex digits and would be read as
// part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Optional, GtfsFareRuleColumns,
    ::testing::Values(ColumnsCase{"RouteOnly", "fare_id,route_id\nF3,R2\nF2,R1\n", 200, ""},
                      ColumnsCase{"OriginOnly", "fare_id,origin_id\nF3,Z2\nF4,Z1\n", 400, ""},
                      ColumnsCase{"DestinationOnly", "fare_id,destination_id\nF4,Z2\n", 400, ""},
                      ColumnsCase{"FareAlone", "\xEF\xBB\xBF" "fare_id\r\nF5\r\n", 500, ""},
                      ColumnsCase{"NoFare", "route_id,origin_id,destination_id\nR1,Z1,Z2\n", 0,
                                  "fare_rules.txt has no column fare_id"}),
    [](const auto &info) { return std::string(info.param.name); });

// Without fare_rules.txt a feed's one fare is every ride's; of several none can be chosen.
TEST(GtfsFareRules, WithoutTheFileOneFareIsEveryRidesAndSeveralAreRefused)
{
    QString error;
    const std::optional<GtfsFeed> single = feedWithRules(nullptr, &error, "fare_id,price\nflat,210\n");
    ASSERT_TRUE(single) << error.toStdString();
    EXPECT_EQ(priceFromZ1ToZ2(single), 210);
    // Another route, another zone and no destination: the sole fare applies regardless of all
    // three.
    const std::optional<GtfsFeed::Fare> elsewhere = single->fare(u"R2"_s, u"P01_01"_s, QString());
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->price, 210);
    ASSERT_TRUE(single->soleFareWithoutRules());
    EXPECT_EQ(single->soleFareWithoutRules()->fareId, u"flat"_s);

    // A rule with no further columns also fits every ride, but the feed does have rules, so
    // soleFareWithoutRules() must give nothing.
    const std::optional<GtfsFeed> ruled = feedWithRules("fare_id\nF1\n", &error);
    ASSERT_TRUE(ruled) << error.toStdString();
    EXPECT_FALSE(ruled->soleFareWithoutRules());

    EXPECT_FALSE(feedWithRules(nullptr, &error, "fare_id,price\nF1,100\nF2,200\n"));
    EXPECT_EQ(error, u"the feed has no fare_rules.txt"_s);
    // No fare at all is refused with the same message as two fares: without rules exactly one is
    // needed.
    EXPECT_FALSE(feedWithRules(nullptr, &error, "fare_id,price\n"));
    EXPECT_EQ(error, u"the feed has no fare_rules.txt"_s);
}

} // namespace
