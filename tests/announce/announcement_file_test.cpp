/*
 * Pins down the format that readAnnouncementFile accepts, with one table of texts it must read and
 * one of byte strings it must refuse. The accepted texts are written as Unicode and encoded to
 * code page 932 first; the refused ones are raw bytes, since some of them are no valid text at
 * all. A refusal is checked down to the wording and line number of its message. The last test
 * covers how the file's path is put together.
 */
#include "announce/announcement_file.h"

#include "text/cp932_codec.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray cp932(const QString &text)
{
    const Cp932Codec codec;
    const Cp932Codec::Encoded encoded = codec.encode(text);
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // void. It catches a row whose text has no code page 932 form, which would otherwise test the
    // wrong bytes.
    EXPECT_TRUE(encoded.ok());
    return encoded.bytes;
}

struct ReadCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char *name;
    QString text; // written in code page 932
    std::vector<AnnouncementEntry> entries;
};

// GoogleTest finds this by the argument's type and shows the row's name; without it a failing row
// would be printed as a dump of its bytes.
void PrintTo(const ReadCase &row, std::ostream *os)
{
    *os << row.name;
}

class AnnouncementFileReads : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(AnnouncementFileReads, EveryLineIsOneEntry)
{
    const ReadCase &row = GetParam();
    const AnnouncementFileRead read = readAnnouncementFile(cp932(row.text));
    ASSERT_EQ(read.error, QString());
    // Fatal, because the loop below indexes both lists by the expected size.
    ASSERT_EQ(read.entries.size(), row.entries.size());
    for (size_t i = 0; i < row.entries.size(); ++i) {
        EXPECT_EQ(read.entries[i].Text, row.entries[i].Text) << "entry " << i + 1;
        EXPECT_EQ(read.entries[i].AdvanceFlag, row.entries[i].AdvanceFlag) << "entry " << i + 1;
        EXPECT_EQ(read.entries[i].SoundFlag, row.entries[i].SoundFlag) << "entry " << i + 1;
    }
}

// The rows hold the rules for quotes, blanks and numbers. A line end after the last line adds no
// entry. Spaces and tabs are dropped around a plain field and outside the quotes, but kept inside
// quotes, and the ideographic space U+3000 counts as text everywhere. Within quotes a comma is
// text and a doubled quote stands for one, so "「""」" reads as 「"」. Flags may carry a sign or
// leading zeros: +7 and 007 both give 7, and -0 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, AnnouncementFileReads,
    ::testing::Values(
        ReadCase{"CrLfLines",
                 u"次は、駅前です。,1,1\r\n発車します。,0,0\r\n"_s,
                 {{u"次は、駅前です。"_s, 1, 1}, {u"発車します。"_s, 0, 0}}},
        ReadCase{"LfLinesAndNoFinalLineEnd", u"a,1,2\nb,0,3"_s, {{u"a"_s, 1, 2}, {u"b"_s, 0, 3}}},
        ReadCase{"QuotedTextKeepsItsCommas", u"\"次は、終点,東森駅です。\",1,3\r\n"_s,
                 {{u"次は、終点,東森駅です。"_s, 1, 3}}},
        ReadCase{"BlanksAroundPlainFieldsDropped", u"  発車します。\t , 1 ,\t2  \r\n"_s,
                 {{u"発車します。"_s, 1, 2}}},
        ReadCase{"BlanksInsideTextKept", u"発車 します,0,0"_s, {{u"発車 します"_s, 0, 0}}},
        ReadCase{"BlanksInsideQuotesKept", u"  \" 駅 \"  ,0,0"_s, {{u" 駅 "_s, 0, 0}}},
        ReadCase{"IdeographicSpaceIsText", u"\u3000駅\u3000,0,0"_s, {{u"\u3000駅\u3000"_s, 0, 0}}},
        ReadCase{"DoubledQuoteInsideQuotes", u"\"「\"\"」\",0,0"_s, {{u"「\"」"_s, 0, 0}}},
        ReadCase{"EmptyText", u",1,0\r\n\"\",0,1"_s, {{QString(), 1, 0}, {QString(), 0, 1}}},
        ReadCase{"SixteenBitEdges", u"a,-32768,32767\r\nb,+7,-0\r\nc,007,-1"_s,
                 {{u"a"_s, -32768, 32767}, {u"b"_s, 7, 0}, {u"c"_s, 7, -1}}},
        ReadCase{"WaveDashAndCircledDigit", u"～①番のりば～,0,0"_s,
                 {{u"～①番のりば～"_s, 0, 0}}},
        ReadCase{"BackslashIsABackslash", u"a\\b,0,0"_s, {{u"a\\b"_s, 0, 0}}}),
    [](const auto &info) { return std::string(info.param.name); });

// error is the whole message, so a change of wording in the reader must be repeated here.
struct RefusalCase
{
    const char *name;
    QByteArray bytes;
    QString error;
};

void PrintTo(const RefusalCase &row, std::ostream *os)
{
    *os << row.name;
}

class AnnouncementFileRefuses : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(AnnouncementFileRefuses, WithTheLineAndNoEntries)
{
    const AnnouncementFileRead read = readAnnouncementFile(GetParam().bytes);
    EXPECT_EQ(read.error, GetParam().error);
    // A good first line must not survive a bad second one: the file is taken whole or not at all.
    EXPECT_TRUE(read.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AnnouncementFileRefuses,
    ::testing::Values(
        RefusalCase{"EmptyFile", "", u"the file is empty; it holds no announcement"_s},
        RefusalCase{"OnlyALineEnd", "\r\n",
                    u"line 1: an empty line; every line holds an announcement"_s},
        RefusalCase{"EmptyLineBetween", "a,0,0\r\n\r\nb,0,0\r\n",
                    u"line 2: an empty line; every line holds an announcement"_s},
        RefusalCase{"EmptyLineAtTheEnd", "a,0,0\r\n\r\n",
                    u"line 2: an empty line; every line holds an announcement"_s},
        RefusalCase{"LineEndInsideQuotes", "a,0,0\r\n\"b\r\nc\",0,0\r\n",
                    u"line 2: a line end inside the quoted text"_s},
        RefusalCase{"UnterminatedQuote", "a,0,0\r\n\"b,0,0\r\n",
                    u"line 2: a quoted field has no closing double quote"_s},
        RefusalCase{"MissingFlag", "a,1\r\n",
                    u"line 1: 2 fields; a line holds Text, AdvanceFlag and SoundFlag"_s},
        RefusalCase{"ExtraField", "a,1,1,1\r\n",
                    u"line 1: 4 fields; a line holds Text, AdvanceFlag and SoundFlag"_s},
        RefusalCase{"FlagAboveSixteenBits", "a,32768,0",
                    u"line 1: AdvanceFlag \"32768\" is not a decimal integer in -32768..32767"_s},
        RefusalCase{"FlagBelowSixteenBits", "a,0,-32769",
                    u"line 1: SoundFlag \"-32769\" is not a decimal integer in -32768..32767"_s},
        RefusalCase{"FlagNotANumber", "a,0,x",
                    u"line 1: SoundFlag \"x\" is not a decimal integer in -32768..32767"_s},
        RefusalCase{"EmptyFlag", "a,,0",
                    u"line 1: AdvanceFlag \"\" is not a decimal integer in -32768..32767"_s},
        RefusalCase{"FlagWithAFraction", "a,1.5,0",
                    u"line 1: AdvanceFlag \"1.5\" is not a decimal integer in -32768..32767"_s},
        RefusalCase{"HexadecimalFlag", "a,0x1,0",
                    u"line 1: AdvanceFlag \"0x1\" is not a decimal integer in -32768..32767"_s},
        RefusalCase{"QuotedFlag", "a,\"1\",0",
                    u"line 1: AdvanceFlag \"1\" is not a decimal integer in -32768..32767"_s},
        RefusalCase{"HugeFlag", "a,99999999999999999999999,0",
                    u"line 1: AdvanceFlag \"99999999999999999999999\" is not a decimal integer"
                    u" in -32768..32767"_s},
        RefusalCase{"NotCodePage932", "a,0,0\r\n\x82,0,0\r\n",
                    u"line 2: bytes that are not code page 932"_s},
        RefusalCase{"DoubleByteCutOffAtTheEnd", "a,0,0\r\nb\x82",
                    u"line 2: bytes that are not code page 932"_s},
        RefusalCase{"BareCarriageReturn", "a,0,0\rb,0,0",
                    u"line 1: a carriage return that does not end a line"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AnnouncementFilePath, IsTheFolderTheRouteAndTp)
{
    // The folder is joined as it stands, so it must bring its own final slash; an empty one gives
    // a relative path.
    EXPECT_EQ(announcementFilePath(u"/data/"_s, u"12"_s), u"/data/12tp.csv"_s);
    EXPECT_EQ(announcementFilePath(QString(), u"305"_s), u"305tp.csv"_s);
}

} // namespace
