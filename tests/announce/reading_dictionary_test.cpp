/*
 * Feeds CSV lists of writings and kana readings to ReadingDictionary, from bytes in memory and
 * from files, and looks the writings up with longestMatch. A bad line costs just that line and
 * adds one entry to problems(), while text in another encoding or a file over the size limit is
 * refused as a whole. Accepted readings come back in katakana whichever kana the list used.
 */
#include "announce/reading_dictionary.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ReadingDictionary, KeepsGoodLinesAndNamesEveryBadOne)
{
    // The byte order mark must not become part of the first writing. The empty second line is no
    // problem but still counts, so the four bad lines are numbered 3 to 6.
    const ReadingDictionary dictionary = ReadingDictionary::parse(
        "\xEF\xBB\xBF"
        "市役所,しやくしょ\r\n"
        "\n"
        "no comma here\n"
        ",えき\n"
        "駅,eki\n"
        "駅,えき,えき\n"
        "  港  ,  ミナト  \n");
    // The match starts at the given position and may end before the text does: 市役所 is found in
    // 市役所前.
    const ReadingDictionary::Entry *cityHall = dictionary.longestMatch(QStringLiteral("市役所前"), 0);
    ASSERT_NE(cityHall, nullptr);
    EXPECT_EQ(cityHall->reading, QStringLiteral("シヤクショ"));
    const ReadingDictionary::Entry *port = dictionary.longestMatch(QStringLiteral("港"), 0);
    ASSERT_NE(port, nullptr);
    // Blanks around both fields are trimmed; those inside a reading are kept, as the Space case
    // below shows.
    EXPECT_EQ(port->reading, QStringLiteral("ミナト"));
    // Neither line for 駅 leaves an entry: one reading is in Latin letters and the other line has a
    // field too many.
    EXPECT_EQ(dictionary.longestMatch(QStringLiteral("駅"), 0), nullptr);
    ASSERT_EQ(dictionary.problems().size(), 4) << dictionary.problems().join(u'|').toStdString();
    EXPECT_TRUE(dictionary.problems().at(0).startsWith(u"line 3: "));
    EXPECT_TRUE(dictionary.problems().at(3).startsWith(u"line 6: "));
}

struct KanaCase
{
    const char *name;
    const char *reading;
    // Hiragana turns into katakana, while punctuation stays as written: the half-width ･ is not
    // widened.
    const char *katakana; // null when the line is refused
};

void PrintTo(const KanaCase &row, std::ostream *os)
{
    *os << row.name;
}

class ReadingDictionaryKana : public ::testing::TestWithParam<KanaCase>
{
};

// Kana punctuation belongs to a reading; a reading of punctuation alone is none.
TEST_P(ReadingDictionaryKana, TakesKanaWithItsPunctuation)
{
    const KanaCase &row = GetParam();
    // Starts from a QByteArray because two plain C strings cannot be joined with +.
    const ReadingDictionary dictionary
        = ReadingDictionary::parse(QByteArray(QByteArray("名所,") + row.reading + '\n'));
    const ReadingDictionary::Entry *entry = dictionary.longestMatch(QStringLiteral("名所"), 0);
    // A refused reading must leave both signs: no entry for the writing and exactly one problem.
    if (!row.katakana) {
        EXPECT_EQ(entry, nullptr);
        EXPECT_EQ(dictionary.problems().size(), 1);
        return;
    }
    ASSERT_NE(entry, nullptr) << dictionary.problems().join(u'|').toStdString();
    EXPECT_EQ(entry->reading, QString::fromUtf8(row.katakana));
    EXPECT_TRUE(dictionary.problems().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Readings, ReadingDictionaryKana,
    ::testing::Values(KanaCase{"Hiragana", "さかい", "サカイ"},
                      KanaCase{"MiddleDot", "さかい・ごこくじ", "サカイ・ゴコクジ"},
                      KanaCase{"HalfWidthMiddleDot", "さかい･ごこくじ", "サカイ･ゴコクジ"},
                      KanaCase{"ProlongedSound", "ばすせんたー", "バスセンター"},
                      KanaCase{"Space", "さかい ごこくじ", "サカイ ゴコクジ"},
                      KanaCase{"FullWidthSpace", "さかい\u3000ごこくじ", "サカイ\u3000ゴコクジ"},
                      KanaCase{"FullWidthEquals", "さかい＝ごこくじ", "サカイ＝ゴコクジ"},
                      KanaCase{"DoubleHyphen", "さかい゠ごこくじ", "サカイ゠ゴコクジ"},
                      KanaCase{"PunctuationAlone", "・", nullptr},
                      KanaCase{"PunctuationAndSpaces", "・ ＝ ゠", nullptr},
                      KanaCase{"Parentheses", "かねすえ（ぎだいまえてん）", nullptr},
                      KanaCase{"Latin", "JR", nullptr},
                      KanaCase{"Kanji", "堺", nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReadingDictionary, TextThatIsNotUtf8IsRefusedWhole)
{
    // "駅,えき" in code page 932.
    const ReadingDictionary dictionary = ReadingDictionary::parse("\x89\x77,\x82\xA6\x82\xAB\n");
    // The byte 0x89 cannot begin a character in UTF-8. One problem is reported for the whole text,
    // not one for each line.
    EXPECT_TRUE(dictionary.isEmpty());
    EXPECT_EQ(dictionary.problems().size(), 1);
}

TEST(ReadingDictionary, AMissingFileIsNoListAndAFolderIsAProblem)
{
    const QTemporaryDir dir;
    EXPECT_TRUE(ReadingDictionary::load(dir.filePath(QStringLiteral("readings.csv"))).problems().isEmpty());
    // The folder exists but cannot be read as a file, unlike the missing file above, which is the
    // ordinary case of a user without a list.
    EXPECT_EQ(ReadingDictionary::load(dir.path()).problems().size(), 1);
}

// 4 MiB of readings is read whole; a byte more and nothing of it is.
TEST(ReadingDictionary, AFileOverFourMebibytesIsRefused)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("readings.csv"));
    // The line takes 11 bytes in UTF-8: 3 for 駅, 1 for the comma, 6 for えき and 1 for the line
    // feed. With a limit of 4194304 bytes that makes 381299 lines, or 4194289 bytes. Repeating a
    // writing is no problem, so problems() can stay empty.
    QByteArray bytes = QByteArrayLiteral("駅,えき\n").repeated(ReadingDictionary::MaxFileBytes / 11 - 1);
    // Leaves room for the 13 bytes of the last line: 4194304 - 4194289 - 13 gives 2 line feeds,
    // which are read as empty lines.
    bytes.append(ReadingDictionary::MaxFileBytes - bytes.size() - 13, '\n');
    // Placed at the very end and without a line feed, so finding 港 proves that the file was read
    // to its last byte.
    bytes.append("港,みなと");
    ASSERT_EQ(bytes.size(), 4 * 1024 * 1024);
    for (const bool oneByteMore : {false, true}) {
        QFile file(path);
        // Opening for writing alone empties the file, so the second round replaces the first one's
        // content.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The extra byte is a harmless line feed, so nothing but the size can cause the refusal.
        file.write(oneByteMore ? bytes + '\n' : bytes);
        // Closing writes out what is still buffered before load() opens the same path.
        file.close();
        const ReadingDictionary dictionary = ReadingDictionary::load(path);
        EXPECT_EQ(dictionary.problems().size(), oneByteMore ? 1 : 0) << oneByteMore;
        EXPECT_EQ(dictionary.longestMatch(QStringLiteral("港"), 0) != nullptr, !oneByteMore) << oneByteMore;
    }
}

} // namespace
