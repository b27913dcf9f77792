/*
 * Exercises the CSV reader and writer against tables of small texts. Parsing gives rows of fields,
 * each row with the line it starts on, or else an error text that names a line; two options relax
 * how blanks around quotes and a leading byte order mark are treated. The writer's tests feed its
 * output back to the parser, so the two halves are held to the same quoting rules.
 */
#include "text/csv_format.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// rows and lines run in parallel: lines[i] is the line, counted from 1, on which rows[i] starts.
struct ParseCase
{
    const char *name;
    QString text;
    std::vector<QStringList> rows;
    std::vector<int> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing row would be printed as raw bytes.
void PrintTo(const ParseCase &row, std::ostream *os)
{
    *os << row.name;
}

class CsvParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(CsvParse, SplitsRowsAndFields)
{
    const ParseCase &row = GetParam();
    const Csv::Parsed parsed = Csv::parse(row.text);
    ASSERT_EQ(parsed.error, QString());
    // The loop below indexes parsed.rows by the expected count, so a mismatch has to end the test
    // here.
    ASSERT_EQ(parsed.rows.size(), row.rows.size());
    for (size_t i = 0; i < row.rows.size(); ++i) {
        EXPECT_EQ(parsed.rows[i].fields, row.rows[i]) << "row " << i;
        EXPECT_EQ(parsed.rows[i].line, row.lines[i]) << "row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CsvParse,
    ::testing::Values(
        ParseCase{"Empty", QString(), {}, {}},
        ParseCase{"OnlyLineEnds", QStringLiteral("\n\r\n\n"), {}, {}},
        ParseCase{"NoFinalLineEnd",
                  QStringLiteral("a,b\nc,d"),
                  {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}},
                  {1, 2}},
        ParseCase{
            "CrLfLineEnds", QStringLiteral("a,b\r\nc\r\n"), {{u"a"_s, u"b"_s}, {u"c"_s}}, {1, 2}},
        ParseCase{"EmptyLinesAreSkippedAndCounted",
                  QStringLiteral("a\n\n\r\nb\n\n"),
                  {{u"a"_s}, {u"b"_s}},
                  {1, 4}},
        ParseCase{
            "EmptyFieldsAreKept", QStringLiteral(",a,\n"), {{QString(), u"a"_s, QString()}}, {1}},
        ParseCase{"QuotedEmptyFieldIsARow", QStringLiteral("\"\"\n"), {{QString()}}, {1}},
        ParseCase{"QuotedCommaAndDoubledQuote",
                  QStringLiteral("\"a,\"\"b\"\"\",c"),
                  {{u"a,\"b\""_s, u"c"_s}},
                  {1}},
        ParseCase{"QuotedLineEndsStayInTheFieldAndAdvanceTheLine",
                  QStringLiteral("\"x\ny\",\"p\r\nq\"\nz"),
                  {{u"x\ny"_s, u"p\r\nq"_s}, {u"z"_s}},
                  {1, 4}},
        ParseCase{
            "BlanksAreKept", QStringLiteral(" a ,\t\u3000"), {{u" a "_s, u"\t\u3000"_s}}, {1}},
        ParseCase{"QuotedFieldLast", QStringLiteral("a,\"b\""), {{u"a"_s, u"b"_s}}, {1}}),
    [](const auto &info) { return std::string(info.param.name); });

struct ParseErrorCase
{
    const char *name;
    QString text;
    QString error;
};

void PrintTo(const ParseErrorCase &row, std::ostream *os)
{
    *os << row.name;
}

class CsvParseError : public ::testing::TestWithParam<ParseErrorCase>
{
};

TEST_P(CsvParseError, NamesTheLine)
{
    EXPECT_EQ(Csv::parse(GetParam().text).error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, CsvParseError,
    ::testing::Values(
        ParseErrorCase{"UnclosedQuoteNamesTheLineItOpensOn", QStringLiteral("a\n\"b\nc\nd"),
                       QStringLiteral("line 2: a quoted field has no closing double quote")},
        ParseErrorCase{"TextAfterClosingQuote", QStringLiteral("a\n\"b\"c"),
                       QStringLiteral("line 2: a character after the closing double quote")},
        ParseErrorCase{"QuoteInsidePlainField", QStringLiteral("a\nb\"c\""),
                       QStringLiteral("line 2: a double quote inside a field that is not quoted")},
        ParseErrorCase{"BareCarriageReturn", QStringLiteral("a\rb"),
                       QStringLiteral("line 1: a carriage return that does not end a line")},
        ParseErrorCase{"BareCarriageReturnAfterQuotedField", QStringLiteral("x\n\"a\"\rb"),
                       QStringLiteral("line 2: a carriage return that does not end a line")}),
    [](const auto &info) { return std::string(info.param.name); });

struct QuoteBlanksCase
{
    const char *name;
    QString text;
    QStringList fields;
    // Parallel to fields; it tells a quoted empty field from one with nothing in it, which look
    // the same as text.
    QList<bool> quoted;
};

void PrintTo(const QuoteBlanksCase &row, std::ostream *os)
{
    *os << row.name;
}

class CsvBlanksAroundQuotes : public ::testing::TestWithParam<QuoteBlanksCase>
{
};

TEST_P(CsvBlanksAroundQuotes, AreDroppedAndTheQuotingIsTold)
{
    const QuoteBlanksCase &row = GetParam();
    const Csv::Parsed parsed = Csv::parse(row.text, Csv::BlanksAroundQuotes::Ignored);
    ASSERT_EQ(parsed.error, QString());
    ASSERT_EQ(parsed.rows.size(), 1u);
    EXPECT_EQ(parsed.rows[0].fields, row.fields);
    EXPECT_EQ(parsed.rows[0].quoted, row.quoted);
}

// Blanks go only where they touch quotes: in the first row the blank and tab on either side of "a,
// b" vanish, while the blank after its comma stays. A plain field keeps its blanks. The last row
// ends in a comma, so a second, unquoted empty field follows the quoted one.
INSTANTIATE_TEST_SUITE_P(
    Rules, CsvBlanksAroundQuotes,
    ::testing::Values(
        QuoteBlanksCase{"BeforeAndAfterQuotes", QStringLiteral(" \t\"a, b\" \t,1"),
                        {u"a, b"_s, u"1"_s}, {true, false}},
        QuoteBlanksCase{"InsideQuotesKept", QStringLiteral("\" a \""), {u" a "_s}, {true}},
        QuoteBlanksCase{"PlainFieldKeepsItsBlanks", QStringLiteral(" a , b"),
                        {u" a "_s, u" b"_s}, {false, false}},
        QuoteBlanksCase{"QuotedLastBeforeLineEnd", QStringLiteral("x, \"y\" \r\n"),
                        {u"x"_s, u"y"_s}, {false, true}},
        QuoteBlanksCase{"QuotedEmpty", QStringLiteral(" \"\" ,"), {QString(), QString()},
                        {true, false}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CsvBlanksAroundQuotes, StillRefuseTextBesideTheQuotes)
{
    // The default reader refuses the blanks too, so a fare CSV reads as it always did.
    EXPECT_NE(Csv::parse(QStringLiteral(" \"a\"")).error, QString());
    EXPECT_NE(Csv::parse(QStringLiteral("\"a\" ,1")).error, QString());
    // Ignoring blanks does not extend to other characters: the b after the closing quote, and the
    // b before the opening one below, are still errors.
    EXPECT_EQ(Csv::parse(QStringLiteral("\"a\" b"), Csv::BlanksAroundQuotes::Ignored).error,
              QStringLiteral("line 1: a character after the closing double quote"));
    EXPECT_EQ(Csv::parse(QStringLiteral("b \"a\""), Csv::BlanksAroundQuotes::Ignored).error,
              QStringLiteral("line 1: a double quote inside a field that is not quoted"));
}

struct FormatCase
{
    const char *name;
    QString field;
    QString written;
};

void PrintTo(const FormatCase &row, std::ostream *os)
{
    *os << row.name;
}

class CsvFormat : public ::testing::TestWithParam<FormatCase>
{
};

// Checks the written form, then reads it back and expects the same field.
TEST_P(CsvFormat, QuotesOnlyWhatNeedsIt)
{
    const FormatCase &row = GetParam();
    EXPECT_EQ(Csv::formatField(row.field), row.written);
    // The second field keeps the Empty case meaningful: a row of one empty field would be written
    // as a bare line end, which the parser skips.
    const Csv::Parsed back = Csv::parse(Csv::formatRow({row.field, u"x"_s}));
    ASSERT_EQ(back.rows.size(), 1u);
    EXPECT_EQ(back.rows[0].fields, QStringList({row.field, u"x"_s}));
}

// A blank forces quotes at either end of a field but not in the middle, and the ideographic space
// counts as a blank. A lone carriage return needs quotes because the parser refuses it in a plain
// field.
INSTANTIATE_TEST_SUITE_P(
    Rules, CsvFormat,
    ::testing::Values(FormatCase{"Plain", QStringLiteral("市民病院（東口）"),
                                 QStringLiteral("市民病院（東口）")},
                      FormatCase{"InnerBlankIsPlain", QStringLiteral("a b"), QStringLiteral("a b")},
                      FormatCase{"Comma", QStringLiteral("a,b"), QStringLiteral("\"a,b\"")},
                      FormatCase{"Quote", QStringLiteral("a\"b"), QStringLiteral("\"a\"\"b\"")},
                      FormatCase{"Lf", QStringLiteral("a\nb"), QStringLiteral("\"a\nb\"")},
                      FormatCase{"Cr", QStringLiteral("a\rb"), QStringLiteral("\"a\rb\"")},
                      FormatCase{"LeadingSpace", QStringLiteral(" a"), QStringLiteral("\" a\"")},
                      FormatCase{"TrailingTab", QStringLiteral("a\t"), QStringLiteral("\"a\t\"")},
                      FormatCase{"LeadingIdeographicSpace", QStringLiteral("\u3000駅"),
                                 QStringLiteral("\"\u3000駅\"")},
                      FormatCase{"TrailingIdeographicSpace", QStringLiteral("駅\u3000"),
                                 QStringLiteral("\"駅\u3000\"")},
                      FormatCase{"Empty", QString(), QString()}),
    [](const auto &info) { return std::string(info.param.name); });

// The empty last field leaves a comma directly before the line end, so the row still reads back as
// three fields.
TEST(CsvFormat, RowEndsWithLf)
{
    EXPECT_EQ(Csv::formatRow({u"1"_s, u"a,b"_s, QString()}), QStringLiteral("1,\"a,b\",\n"));
}

TEST(CsvParse, LeadingBomIsSkippedOnlyWhenAsked)
{
    const QString text = QStringLiteral("\uFEFF\"stop_id\",b\r\n1,2\r\n");
    const Csv::Parsed skipped
        = Csv::parse(text, Csv::BlanksAroundQuotes::Refused, Csv::LeadingBom::Skipped);
    ASSERT_EQ(skipped.error, QString());
    ASSERT_EQ(skipped.rows.size(), 2u);
    EXPECT_EQ(skipped.rows[0].fields, QStringList({u"stop_id"_s, u"b"_s}));
    // With the mark gone the quote is the first character of the field, so it opens a quoted field
    // instead of being refused.
    EXPECT_TRUE(skipped.rows[0].quoted.at(0));
    // A BOM is part of the first field by default, so a quote right after it is refused.
    EXPECT_NE(Csv::parse(text).error, QString());
    // With no quote behind it the mark raises no error and simply stays in the text of the first
    // field.
    EXPECT_EQ(Csv::parse(u"\uFEFFa,b"_s).rows.at(0).fields.at(0), u"\uFEFFa"_s);
}

} // namespace
