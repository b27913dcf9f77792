/*
 * Checks the reading, merging and loading of a CSV list that pairs a written name with its English
 * name. Parsing keeps the good pairs and reports the bad lines by number, while merging either
 * gives the bytes of the whole new file or refuses with an error. Loading adds the cases of a
 * missing, oversized or unreadable path.
 */
#include "lcd_display/english_names_file.h"

#include "support/file_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(EnglishNamesFile, ReadsPairsAndNamesTheLinesThatAreNot)
{
    const EnglishNamesFile::Names names = EnglishNamesFile::parse(
        "\xEF\xBB\xBF阪急六甲,Hankyu Rokko\r\n"
        "\"市民病院（東口）\",\"Civic Hospital, East\"\n"
        "\n"
        "本町\n"
        "駅前,Station,extra\n"
        "\xFF\xFE,bad\n"
        " 辻 , Tsuji \n");
    EXPECT_EQ(names.byWriting.value(u"阪急六甲"_qs), u"Hankyu Rokko"_qs);
    EXPECT_EQ(names.byWriting.value(u"市民病院（東口）"_qs), u"Civic Hospital, East"_qs);
    EXPECT_EQ(names.byWriting.value(u"辻"_qs), u"Tsuji"_qs);
    EXPECT_EQ(names.byWriting.size(), 3);
    EXPECT_EQ(names.problems,
              (QStringList{u"line 4 is not a pair of a name and its English name"_qs,
                           u"line 5 is not a pair of a name and its English name"_qs, u"line 6 is not UTF-8 text"_qs}));
}

TEST(EnglishNamesFile, MergeKeepsOtherRoutesLinesByteForByteAndReplacesItsOwn)
{
    const QByteArray existing = "\xEF\xBB\xBF" "駅前,Old Station\r\n"
                                "本町,Honmachi\n"
                                "# a note\n";
    QString error;
    const std::optional<QByteArray> merged = EnglishNamesFile::merged(
        existing, {{u"駅前"_qs, u"Station"_qs}, {u"市民病院, 東"_qs, u"Civic \"Hospital\""_qs}}, &error);
    ASSERT_TRUE(merged) << error.toStdString();
    // The old 駅前 line goes, along with the byte order mark, and the new pairs come last. The note
    // stays although it is no pair. A field with a comma or a quote is quoted, with inner quotes
    // doubled.
    EXPECT_EQ(*merged, QByteArray("本町,Honmachi\n"
                                  "# a note\n"
                                  "駅前,Station\n"
                                  "\"市民病院, 東\",\"Civic \"\"Hospital\"\"\"\n"));
    const EnglishNamesFile::Names back = EnglishNamesFile::parse(*merged);
    EXPECT_EQ(back.byWriting.value(u"市民病院, 東"_qs), u"Civic \"Hospital\""_qs);
    EXPECT_EQ(back.byWriting.value(u"駅前"_qs), u"Station"_qs);
}

TEST(EnglishNamesFile, MergeRefusesALineThatIsNotUtf8AndAResultOver4MiB)
{
    QString error;
    EXPECT_FALSE(EnglishNamesFile::merged("ok,OK\n\x82\xA0,CP932\n", {{u"a"_qs, u"A"_qs}}, &error));
    EXPECT_EQ(error, u"line 2 is not UTF-8 text"_qs);
    // The new line "a,A" takes 4 bytes with its line break, and the unfinished line of x needs a
    // break first. So Max - 4 + 1 + 4 is one byte too many, while six bytes less leaves room.
    const QByteArray nearlyFull(EnglishNamesFile::MaxFileBytes - 4, 'x');
    EXPECT_TRUE(EnglishNamesFile::merged(nearlyFull.left(nearlyFull.size() - 6), {{u"a"_qs, u"A"_qs}}, &error));
    EXPECT_FALSE(EnglishNamesFile::merged(nearlyFull, {{u"a"_qs, u"A"_qs}}, &error));
    EXPECT_TRUE(error.contains(u"at most 4 MiB"_qs)) << error.toStdString();
}

class EnglishNamesFileLoad : public FileFixture
{
};

// A missing file or folder is normal and gives no problem, but something present that cannot be
// read gives one.
TEST_F(EnglishNamesFileLoad, AnAbsentFileHasNoNamesAndAnOversizedOneAProblem)
{
    EXPECT_TRUE(EnglishNamesFile::load(m_dir.filePath(u"english_names.csv"_qs)).problems.isEmpty());
    EXPECT_TRUE(EnglishNamesFile::load(m_dir.filePath(u"no/english_names.csv"_qs)).problems.isEmpty());
    const QString big = writeFile(u"big.csv"_qs, QByteArray(EnglishNamesFile::MaxFileBytes + 1, 'x'));
    EXPECT_EQ(EnglishNamesFile::load(big).problems.size(), 1);
    // Exactly the limit: 4 bytes for the pair and the rest blank lines, which must load.
    const QString fits = writeFile(u"fits.csv"_qs, "a,A\n" + QByteArray(EnglishNamesFile::MaxFileBytes - 4, '\n'));
    EXPECT_EQ(EnglishNamesFile::load(fits).byWriting.value(u"a"_qs), u"A"_qs);
    EXPECT_EQ(EnglishNamesFile::load(m_dir.path()).problems.size(), 1); // a folder
}

} // namespace
