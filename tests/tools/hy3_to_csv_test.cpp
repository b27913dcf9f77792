/*
 * Checks the conversion of a binary fare file to CSV, entirely in memory. Each test builds the
 * file's bytes with the fare fixture, often with damage added afterwards, passes them to hy3ToCsv
 * and compares the output, warnings and error of the result. Files that can be read give rows,
 * with warnings where something needs attention; the refused ones run through one parameterised
 * test, which wants an exact error and no output.
 */
#include "tools/hy3_to_csv.h"

#include "fare_records.h"
#include "tests/fare/fare_fixture.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fills a row up to its 150 fares: a stop with one fare needs zeros(149), one with four needs
// zeros(146).
QString zeros(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += u",0"_s;
    return text;
}

// The newline that ends the last row leaves an empty string at the end, so the size is one more
// than the number of rows. A carriage return would stay in the text and fail the comparisons.
QStringList lines(const QByteArray &csv)
{
    return QString::fromUtf8(csv).split(u'\n');
}

TEST(Hy3ToCsv, WritesTheHeaderThenOneRowPerStopInFileOrder)
{
    // The second stop has a comma in its name, which must be quoted, and fares at both ends of the
    // signed 16-bit range.
    const QByteArray file = FareFile::write(
        {stop(u"JR東森駅前", 1, {170}), stop(u"市民病院,東口", 3, {-5, 170, 32767, -32768})});
    const ToolResult result = hy3ToCsv(file);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_TRUE(result.warnings.isEmpty());
    const QStringList rows = lines(result.output);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[0].startsWith(u"stop,name,ticket,f1,f2,f3,"_s));
    EXPECT_TRUE(rows[0].endsWith(u",f149,f150"_s));
    // Three leading columns and 150 fares make 153 columns, hence 152 commas.
    EXPECT_EQ(rows[0].count(u','), 152);
    EXPECT_EQ(rows[1], u"1,JR東森駅前,1,170"_s + zeros(149));
    EXPECT_EQ(rows[2], u"2,\"市民病院,東口\",3,-5,170,32767,-32768"_s + zeros(146));
    EXPECT_EQ(rows[3], QString());
}

TEST(Hy3ToCsv, CountZeroGivesTheHeaderAlone)
{
    // With a count of zero the text after it must be neither read as a record nor reported.
    const ToolResult result = hy3ToCsv(QByteArray(FareFile::write({}) + "trailing"));
    ASSERT_TRUE(result.ok());
    const QStringList rows = lines(result.output);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(u"stop,name,ticket,f1,"_s));
}

TEST(Hy3ToCsv, IgnoresBytesAfterTheLastRecord)
{
    const QByteArray file = FareFile::write(numberedStops(2));
    EXPECT_EQ(hy3ToCsv(QByteArray(file + hexBytes("ff ff 00 01"))).output, hy3ToCsv(file).output);
}

TEST(Hy3ToCsv, WritesEveryRecordBeyondTheTableButWarns)
{
    const ToolResult result = hy3ToCsv(FareFile::write(numberedStops(303)));
    ASSERT_TRUE(result.ok());
    const QStringList rows = lines(result.output);
    ASSERT_EQ(rows.size(), 1 + 303 + 1);
    // Row 0 is the header, so row 303 is the last record: nothing is cut at the 301 the warning
    // speaks of.
    EXPECT_TRUE(rows[303].startsWith(u"303,停留所303,303,"_s));
    EXPECT_EQ(result.warnings,
              QStringList{u"the file holds 303 stops; the simulator loads at most 301"_s});
}

TEST(Hy3ToCsv, WarnsOfNamesThatWriteBackAsOtherBytes)
{
    // EE E0 is the NEC-selected code of 髙, 87 9A the NEC code of ∵: both read fine, but the
    // code page writes FB FC and 81 E6.
    const QByteArray file = FareFile::write(
        {stop(u"本町", 1), rawStop(hexBytes("ee e0 8b b4"), 2), rawStop(hexBytes("87 9a"), 3)});
    const ToolResult result = hy3ToCsv(file);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(lines(result.output)[2].startsWith(u"2,髙橋,2,"_s));
    EXPECT_TRUE(lines(result.output)[3].startsWith(u"3,∵,3,"_s));
    // The whole list is compared, so the first stop must cause no warning, and the others must
    // come in file order.
    EXPECT_EQ(result.warnings,
              QStringList({u"stop 2: the name bytes EE E0 8B B4 are not the form code page 932 "
                           u"writes back (FB FC 8B B4); from-csv will give those"_s,
                           u"stop 3: the name bytes 87 9A are not the form code page 932 "
                           u"writes back (81 E6); from-csv will give those"_s}));
}

struct RefusedFile
{
    const char *name;
    QByteArray file;
    QString error;
};

// Googletest finds this by argument lookup, so it must stay in the struct's namespace. It prints
// the name instead of the file's bytes.
void PrintTo(const RefusedFile &row, std::ostream *os)
{
    *os << row.name;
}

class Hy3ToCsvRefuses : public ::testing::TestWithParam<RefusedFile>
{
};

TEST_P(Hy3ToCsvRefuses, WithOneErrorAndNoOutput)
{
    const ToolResult result = hy3ToCsv(GetParam().file);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_TRUE(result.output.isEmpty());
}

// Overwrites the two count bytes, low byte first, in a copy and leaves the records alone: -2
// becomes FE FF. The file must have at least two bytes.
QByteArray withCount(qint16 count, const QByteArray &file)
{
    QByteArray changed = file;
    changed[0] = static_cast<char>(count & 0xFF);
    changed[1] = static_cast<char>((count >> 8) & 0xFF);
    return changed;
}

// Stops are counted from one in the errors. Where the count is raised to 3 over two records, the
// end of the file is met inside stop 3, after a single byte in one case. In the last case the bad
// name of stop 2 must be reported before the missing stop 3, so the records are judged in order.
INSTANTIATE_TEST_SUITE_P(
    Files, Hy3ToCsvRefuses,
    ::testing::Values(
        RefusedFile{"Empty", QByteArray(), u"the file ends before the 2-byte stop count"_s},
        RefusedFile{"OneByte", hexBytes("01"), u"the file ends before the 2-byte stop count"_s},
        RefusedFile{"NegativeCount", withCount(-2, FareFile::write(numberedStops(2))),
                    u"the stop count is negative (-2)"_s},
        RefusedFile{"NoRecordAfterTheCount", hexBytes("01 00"),
                    u"the file ends inside stop 1 of 1"_s},
        RefusedFile{"EndsInsideTheNameLength",
                    withCount(3, FareFile::write(numberedStops(2)) + "\x07"),
                    u"the file ends inside stop 3 of 3"_s},
        RefusedFile{"EndsInsideTheFares", FareFile::write(numberedStops(3)).chopped(5),
                    u"the file ends inside stop 3 of 3"_s},
        RefusedFile{"InvalidName",
                    FareFile::write({stop(u"本町", 1), rawStop(hexBytes("41 81 20 42"), 2)}),
                    u"stop 2: the name is not valid code page 932 (bytes 41 81 20 42)"_s},
        RefusedFile{"InvalidNameBeforeTheEnd",
                    withCount(3, FareFile::write({stop(u"本町", 1), rawStop(hexBytes("a0"), 2)})),
                    u"stop 2: the name is not valid code page 932 (bytes A0)"_s}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
