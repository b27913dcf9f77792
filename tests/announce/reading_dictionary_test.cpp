/*
 * Feeds the user's reading list as bytes and as files, then looks at the entries found and the
 * problems reported. A bad line costs itself alone, whereas wrong encoding or excess size costs
 * the whole list.
 */
#include "announce/reading_dictionary.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ReadingDictionary, KeepsGoodLinesAndNamesEveryBadOne)
{
    const ReadingDictionary dictionary = ReadingDictionary::parse(
        "\xEF\xBB\xBF"
        "市役所,しやくしょ\r\n"
        "\n"
        "no comma here\n"
        ",えき\n"
        "駅,eki\n"
        "駅,えき,えき\n"
        "  港  ,  ミナト  \n");
    const ReadingDictionary::Entry *cityHall = dictionary.longestMatch(QStringLiteral("市役所前"), 0);
    ASSERT_NE(cityHall, nullptr);
    EXPECT_EQ(cityHall->reading, QStringLiteral("シヤクショ"));
    const ReadingDictionary::Entry *port = dictionary.longestMatch(QStringLiteral("港"), 0);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->reading, QStringLiteral("ミナト"));
    EXPECT_EQ(dictionary.longestMatch(QStringLiteral("駅"), 0), nullptr);
    ASSERT_EQ(dictionary.problems().size(), 4) << dictionary.problems().join(u'|').toStdString();
    EXPECT_TRUE(dictionary.problems().at(0).startsWith(u"line 3: "));
    EXPECT_TRUE(dictionary.problems().at(3).startsWith(u"line 6: "));
}

TEST(ReadingDictionary, TextThatIsNotUtf8IsRefusedWhole)
{
    // "駅,えき" in code page 932.
    const ReadingDictionary dictionary = ReadingDictionary::parse("\x89\x77,\x82\xA6\x82\xAB\n");
    EXPECT_TRUE(dictionary.isEmpty());
    EXPECT_EQ(dictionary.problems().size(), 1);
}

TEST(ReadingDictionary, AMissingFileIsNoListAndAFolderIsAProblem)
{
    const QTemporaryDir dir;
    EXPECT_TRUE(ReadingDictionary::load(dir.filePath(QStringLiteral("readings.csv"))).problems().isEmpty());
    EXPECT_EQ(ReadingDictionary::load(dir.path()).problems().size(), 1);
}

// 4 MiB of readings is read whole; a byte more and nothing of it is.
TEST(ReadingDictionary, AFileOverFourMebibytesIsRefused)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("readings.csv"));
    QByteArray bytes = QByteArrayLiteral("駅,えき\n").repeated(ReadingDictionary::MaxFileBytes / 11 - 1);
    bytes.append(ReadingDictionary::MaxFileBytes - bytes.size() - 13, '\n');
    bytes.append("港,みなと");
    ASSERT_EQ(bytes.size(), 4 * 1024 * 1024);
    for (const bool oneByteMore : {false, true}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The extra byte is a harmless newline, so size alone can cause the refusal.
        file.write(oneByteMore ? bytes + '\n' : bytes);
        file.close();
        const ReadingDictionary dictionary = ReadingDictionary::load(path);
        EXPECT_EQ(dictionary.problems().size(), oneByteMore ? 1 : 0) << oneByteMore;
        EXPECT_EQ(dictionary.longestMatch(QStringLiteral("港"), 0) != nullptr, !oneByteMore) << oneByteMore;
    }
}

} // namespace
