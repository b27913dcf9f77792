/*
 * Tests the conversion of a CSV fare table into the bytes of a fare file. Most tests build a small
 * CSV text, convert it and compare the output with a file that FareFile writes from the same
 * stops; the refusals compare the complete message, which names the line and, for a fault in a
 * row, the stop. The last tests start from fare files, turn them into CSV with the opposite
 * conversion and expect the original bytes back, so a change to either direction can break them.
 */
#include "tools/csv_to_hy3.h"

#include "fare_records.h"
#include "tests/fare/fare_fixture.h"
#include "tools/hy3_to_csv.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

TEST(CsvToHy3, ShortHeaderAndShortRowsLeaveTheRestZeroAndTheStopColumnIsIgnored)
{
    // The header names two of the 150 possible fare columns, and the last row ends after the
    // ticket; what is left out becomes zero. The stop column holds x, nothing and 9, yet the stops
    // are numbered by their order.
    const QByteArray csv = utf8(u"stop,name,ticket,f1,f2\n"
                                u"x,本町,1,170\n"
                                u",\"市民病院（東口）\",-2,-5,32767\n"
                                u"9,,3\n"_s);
    const ToolResult result = csvToHy3(csv, CsvEncoding::Utf8);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // Comparing hex text makes a failure show which bytes differ.
    EXPECT_EQ(result.output.toHex(' '),
              FareFile::write({stop(u"本町", 1, {170}), stop(u"市民病院（東口）", -2, {-5, 32767}),
                               stop(u"", 3)})
                  .toHex(' '));
}

TEST(CsvToHy3, AcceptsBomCrLfEmptyLinesAndNoFinalLineEnd)
{
    const QByteArray expected
        = FareFile::write({stop(u"本町", 1, {170}), stop(u"辻", 2, {180, 170})});
    // The byte order mark must not become part of the first header name. The empty line before the
    // first row and the one between the rows, which ends in a bare line feed, are skipped, and the
    // last row counts without a line end.
    const QByteArray csv = "\xEF\xBB\xBF"
        + utf8(u"stop,name,ticket,f1,f2\r\n\r\n1,本町,1,170\r\n"
               u"\n2,辻,2,180,170"_s);
    const ToolResult result = csvToHy3(csv, CsvEncoding::Utf8);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.output, expected);
}

TEST(CsvToHy3, ReadsCodePage932WhenAsked)
{
    // The name mixes ASCII, kanji, a half-width kana and two characters on which code page 932 and
    // plain Shift_JIS differ: ～, which the latter reads as another character, and ①, which it
    // lacks. The last check ties both encodings to the same output.
    const QString text = u"stop,name,ticket,f1\n1,JR東森駅前～①ｱ,1,170\n"_s;
    const QByteArray cp932 = Cp932Codec().encode(text).bytes;
    const ToolResult result = csvToHy3(cp932, CsvEncoding::Cp932);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.output, FareFile::write({stop(u"JR東森駅前～①ｱ", 1, {170})}));
    EXPECT_EQ(result.output, csvToHy3(utf8(text), CsvEncoding::Utf8).output);
}

TEST(CsvToHy3, HeaderAloneIsAnEmptyRoute)
{
    const ToolResult result = csvToHy3("stop,name,ticket\n", CsvEncoding::Utf8);
    ASSERT_TRUE(result.ok());
    // A fare file starts with its number of stops in two bytes, so a route without stops is these
    // two bytes and nothing more.
    EXPECT_EQ(result.output, hexBytes("00 00"));
}

struct NumberCase
{
    const char *name;
    const char *field;
    // The number to be stored, or nullopt when the field must be refused.
    std::optional<qint16> value;
};

void PrintTo(const NumberCase &row, std::ostream *os)
{
    *os << row.name;
}

class CsvToHy3Numbers : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(CsvToHy3Numbers, AcceptOnlyAnOptionalMinusThenDigitsInRange)
{
    const NumberCase &row = GetParam();
    const QString field = QString::fromUtf8(row.field);
    const ToolResult asTicket
        = csvToHy3(utf8(u"stop,name,ticket\n1,a,"_s + field + u'\n'), CsvEncoding::Utf8);
    const ToolResult asFare
        = csvToHy3(utf8(u"stop,name,ticket,f1,f2\n1,a,0,0,"_s + field + u'\n'), CsvEncoding::Utf8);
    if (!row.value) {
        EXPECT_EQ(asTicket.error,
                  u"stop 1 (line 2), column ticket: \""_s + field
                      + u"\" is not an integer in -32768..32767");
        EXPECT_EQ(asFare.error,
                  u"stop 1 (line 2), column f2: \""_s + field
                      + u"\" is not an integer in -32768..32767");
        return;
    }
    ASSERT_TRUE(asTicket.ok()) << asTicket.error.toStdString();
    ASSERT_TRUE(asFare.ok()) << asFare.error.toStdString();
    EXPECT_EQ(asTicket.output, FareFile::write({stop(u"a", *row.value)}));
    // The first fare is 0, so the value must land in the second fare column.
    EXPECT_EQ(asFare.output, FareFile::write({stop(u"a", 0, {0, *row.value})}));
}

// The number of digits is no limit: 22 digits with leading zeros are still 1. A value of
// 99999999999999999999 does not fit in 64 bits either, so it must be refused and not wrap into
// range. Full-width and Arabic-Indic digits are digits to QChar::isDigit but not here. The empty
// field is present and not a number, which gives another message than a missing field.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvToHy3Numbers,
    ::testing::Values(
        NumberCase{"Zero", "0", 0}, NumberCase{"NegativeZero", "-0", 0},
        NumberCase{"LeadingZeros", "00170", 170}, NumberCase{"Largest", "32767", 32767},
        NumberCase{"Smallest", "-32768", -32768},
        NumberCase{"ManyLeadingZeros", "0000000000000000000001", 1},
        NumberCase{"AboveRange", "32768", std::nullopt},
        NumberCase{"BelowRange", "-32769", std::nullopt},
        NumberCase{"FarAboveRange", "99999999999999999999", std::nullopt},
        NumberCase{"Empty", "", std::nullopt}, NumberCase{"MinusAlone", "-", std::nullopt},
        NumberCase{"Plus", "+5", std::nullopt}, NumberCase{"LeadingSpace", " 5", std::nullopt},
        NumberCase{"TrailingSpace", "5 ", std::nullopt}, NumberCase{"Decimal", "1.0", std::nullopt},
        NumberCase{"Hex", "0x10", std::nullopt},
        NumberCase{"FullWidthDigits", "１７０", std::nullopt},
        NumberCase{"ArabicIndicDigit", "\xd9\xa1", std::nullopt},
        NumberCase{"DoubleMinus", "--5", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

struct RefusedCsv
{
    const char *name;
    QByteArray csv;
    CsvEncoding encoding;
    QString error;
};

void PrintTo(const RefusedCsv &row, std::ostream *os)
{
    *os << row.name;
}

class CsvToHy3Refuses : public ::testing::TestWithParam<RefusedCsv>
{
};

// A refused table gives no bytes at all, not even the stops read before the fault.
TEST_P(CsvToHy3Refuses, NamingWhereAndWhy)
{
    const ToolResult result = csvToHy3(GetParam().csv, GetParam().encoding);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_TRUE(result.output.isEmpty());
}

QByteArray rows(int count)
{
    QString csv = u"stop,name,ticket\n"_s;
    for (int i = 1; i <= count; ++i)
        csv += QString::number(i) + u",a,1\n";
    return utf8(csv);
}

// Three fixed columns and 151 fares make 154 columns, one more than the allowed 153.
QByteArray longHeader()
{
    QString csv = u"stop,name,ticket"_s;
    for (int k = 1; k <= 151; ++k)
        csv += u",f" + QString::number(k);
    return utf8(csv + u'\n');
}

INSTANTIATE_TEST_SUITE_P(
    Files, CsvToHy3Refuses,
    ::testing::Values(
        RefusedCsv{"InvalidUtf8", "stop,name,ticket\n1,a,1\n2,\xff,2\n", CsvEncoding::Utf8,
                   u"line 3: not valid UTF-8"_s},
        RefusedCsv{"EncodedSurrogateIsNotUtf8", "stop,name,ticket\n1,\xed\xa0\x80,1\n",
                   CsvEncoding::Utf8, u"line 2: not valid UTF-8"_s},
        RefusedCsv{"InvalidCp932", "stop,name,ticket\n1,\x81\x20,1\n", CsvEncoding::Cp932,
                   u"line 2: not valid code page 932"_s},
        RefusedCsv{
            "Empty", QByteArray(), CsvEncoding::Utf8,
            u"the header is missing; it must be stop,name,ticket,f1,...,fK with K from 0 to 150"_s},
        RefusedCsv{
            "OnlyABom", "\xEF\xBB\xBF\n", CsvEncoding::Utf8,
            u"the header is missing; it must be stop,name,ticket,f1,...,fK with K from 0 to 150"_s},
        RefusedCsv{"HeaderWithoutTicket", "stop,name\n1,a\n", CsvEncoding::Utf8,
                   u"line 1: the header ends before column 3 \"ticket\"; it must be "
                   u"stop,name,ticket,f1,...,fK with K from 0 to 150"_s},
        RefusedCsv{"HeaderSkipsAFareColumn", "\nstop,name,ticket,f1,f3\n", CsvEncoding::Utf8,
                   u"line 2: header column 5 is \"f3\" where \"f2\" belongs; the header must be "
                   u"stop,name,ticket,f1,...,fK with K from 0 to 150"_s},
        RefusedCsv{
            "HeaderInCapitals", "Stop,name,ticket\n", CsvEncoding::Utf8,
            u"line 1: header column 1 is \"Stop\" where \"stop\" belongs; the header must be "
            u"stop,name,ticket,f1,...,fK with K from 0 to 150"_s},
        RefusedCsv{"HeaderBeyondF150", longHeader(), CsvEncoding::Utf8,
                   u"line 1: the header has 154 columns, more than the 153 of "
                   u"stop,name,ticket,f1,...,fK with K from 0 to 150"_s},
        RefusedCsv{"SyntaxError", "stop,name,ticket\n1,\"a\"b,1\n", CsvEncoding::Utf8,
                   u"line 2: a character after the closing double quote"_s},
        RefusedCsv{"MoreThan301Stops", rows(302), CsvEncoding::Utf8,
                   u"stop 302 (line 303): more than 301 stops; the simulator holds at most 301"_s},
        RefusedCsv{"MoreFieldsThanTheHeader", "stop,name,ticket,f1\n1,a,1,170\n2,b,2,170,0\n",
                   CsvEncoding::Utf8, u"stop 2 (line 3): 5 fields, but the header has 4 columns"_s},
        RefusedCsv{"NoTicketField", "stop,name,ticket,f1\n1,a,1,170\n2,b\n", CsvEncoding::Utf8,
                   u"stop 2 (line 3), column ticket: the field is missing"_s},
        RefusedCsv{"RowAfterAMultiLineNameNamesItsOwnLine",
                   "stop,name,ticket\n1,\"a\nb\",1\n2,c,x\n", CsvEncoding::Utf8,
                   u"stop 2 (line 4), column ticket: \"x\" is not an integer in -32768..32767"_s},
        RefusedCsv{
            "FieldShownOnOneLine", "stop,name,ticket\n1,a,\"1\n2\"\n", CsvEncoding::Utf8,
            u"stop 1 (line 2), column ticket: \"1\\n2\" is not an integer in -32768..32767"_s},
        RefusedCsv{"NameOutsideTheCodePage",
                   "stop,name,ticket\n1,a,1\n2,\xe9\xa7\x85\xf0\x9f\x98\x80,2\n", CsvEncoding::Utf8,
                   u"stop 2 (line 3), column name: '😀' (U+1F600) is not in code page 932"_s},
        RefusedCsv{"NameTooLong", utf8(u"stop,name,ticket\n1,"_s + QString(32768, u'駅') + u",1\n"),
                   CsvEncoding::Utf8,
                   u"stop 1 (line 2), column name: the name takes 65536 bytes in code page 932; "
                   u"a fare file holds at most 65535"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CsvToHy3, TakesTheLongestNameAFareFileHolds)
{
    // 32767 characters of two bytes and one of a single byte make 65535, exactly the limit; the
    // refused name above is one byte longer.
    const QString name = QString(32767, u'駅') + u'A';
    const ToolResult result
        = csvToHy3(utf8(u"stop,name,ticket\n1,"_s + name + u",1\n"), CsvEncoding::Utf8);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.output, FareFile::write({stop(name, 1)}));
}

// The accepted side of the limit that the row with 302 stops exceeds.
TEST(CsvToHy3, TakesThreeHundredAndOneStops)
{
    const ToolResult result = csvToHy3(rows(301), CsvEncoding::Utf8);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(FareFile::readCount(result.output), 301);
}

struct RoundTripFixture
{
    const char *name;
    std::vector<FareFile::Record> stops;
};

void PrintTo(const RoundTripFixture &row, std::ostream *os)
{
    *os << row.name;
}

class FareCsvRoundTrip : public ::testing::TestWithParam<RoundTripFixture>
{
};

// Every valid file without trailing bytes and with names in the form the code page writes
// comes back byte for byte, through UTF-8 and through code page 932.
TEST_P(FareCsvRoundTrip, FromCsvOfToCsvGivesTheSameBytes)
{
    const QByteArray file = FareFile::write(GetParam().stops);
    const ToolResult csv = hy3ToCsv(file);
    ASSERT_TRUE(csv.ok()) << csv.error.toStdString();
    // A warning would mean that the CSV may not carry the whole file, and then the same bytes
    // could not be expected back.
    ASSERT_TRUE(csv.warnings.isEmpty());

    const ToolResult back = csvToHy3(csv.output, CsvEncoding::Utf8);
    ASSERT_TRUE(back.ok()) << back.error.toStdString();
    EXPECT_EQ(back.output.toHex(' '), file.toHex(' '));

    // Encodes the same CSV text again in code page 932, so that both input encodings are tested
    // from one export.
    const QByteArray cp932 = Cp932Codec().encode(QString::fromUtf8(csv.output)).bytes;
    EXPECT_EQ(csvToHy3(cp932, CsvEncoding::Cp932).output, file);
}

// The first group of names holds commas, quotes, line breaks of each kind, and blanks, tabs or
// ideographic spaces at the ends, which are lost or split the row if a name is written or read
// carelessly. The second has characters that depend on the exact code page table, such as
// half-width kana, ①, the backslash and ～. The numbers include both ends of the 16-bit range, next
// to a name that is a single zero byte and so is built from raw bytes. The full table has the 301
// stops that the conversion accepts at most.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, FareCsvRoundTrip,
    ::testing::Values(
        RoundTripFixture{"NoStops", {}},
        RoundTripFixture{"NamesThatNeedQuotes",
                         {stop(u"港,緑町", 1, {170}), stop(u"「ふれあい」\"の里\"", 2, {180, 170}),
                          stop(u"\"", 3), stop(u"上野\r\n原", 4), stop(u"a\rb\nc", 5),
                          stop(u" 本町", 6), stop(u"本町\t", 7), stop(u"\u3000辻\u3000", 8),
                          stop(u",", 9)}},
        RoundTripFixture{"NamesThatDoNot",
                         {stop(u"", 0), stop(u"ｼﾐﾝﾋﾞｮｳｲﾝ", 1), stop(u"①番乗り場", 2),
                          stop(u"港→緑町。", 3), stop(u"JR東森駅前 北口", 4), stop(u"\\～－", 5)}},
        RoundTripFixture{"ExtremeNumbers",
                         {stop(u"a", -32768, {-32768, 32767, -1}), stop(u"b", 32767, {0, -170}),
                          rawStop(QByteArray(1, '\0'), 0)}},
        RoundTripFixture{"FullTable", numberedStops(301)}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
