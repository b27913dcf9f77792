/*
 * Runs the say command on Japanese text, with and without its options, and checks the exit code,
 * both output streams and the wave file. Runs through the tool cover the whole path: arguments,
 * reading list, region of a route file, kana on standard output, samples in the file. A failure
 * has to end in exit code 2 with an error on standard error, while a bad line in a reading list is
 * only a warning. The case of the missing dictionary calls the command directly, since there the
 * dictionary has to be passed in.
 */
#include "announce/reading_dictionary.h"
#include "fare/fare_file_format.h"
#include "text/cp932_codec.h"
#include "tools/say_command.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>

#include "support/tool_run.h"

#include "support/file_fixture.h"

#include <gtest/gtest.h>

namespace {

using SayCommand = FileFixture;

// The header is read at the fixed offsets of a plain PCM wave: channels at 22, sample rate at 24,
// bits per sample at 34, length of the data at 40, and the samples from 44 on.
TEST_F(SayCommand, WritesTheSpeechAsAWaveAndPrintsItsKana)
{
    const QString wave = m_dir.filePath(QStringLiteral("next.wav"));
    const ToolRun result = runUnarioTool({QStringLiteral("say"), QStringLiteral("次は、駅前です。"),
                                          QStringLiteral("-o"), wave});
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    // The kana are those spoken, not those written: the particle は comes out as ワ.
    EXPECT_EQ(QString::fromUtf8(result.standardOutput), QStringLiteral("ツギワ、エキマエデス。\n"));
    QFile file(wave);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Must stop the test on failure, because the reads below go up to byte 43 without a check of
    // their own.
    ASSERT_GT(bytes.size(), 44);
    EXPECT_EQ(bytes.left(4), "RIFF");
    EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 22), 1); // mono
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 24), 22050u);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 34), 16);
    // The data must reach exactly to the end of the file, so a length not filled in after writing
    // would fail here.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 40), static_cast<quint32>(bytes.size() - 44));
    int loud = 0;
    // Steps through 16-bit samples, and the bound i + 1 keeps the two-byte read inside the array.
    // Each comparison adds 0 or 1, so loud is a number of samples.
    for (qsizetype i = 44; i + 1 < bytes.size(); i += 2)
        loud += std::abs(qFromLittleEndian<qint16>(bytes.constData() + i)) > 1000;
    // A file of the right form could still be silent. 5000 samples at 22050 a second are about
    // 0.23 seconds of sound.
    EXPECT_GT(loud, 5000);
}

TEST_F(SayCommand, SpeaksTheEnglishAfterTheJapaneseIntoTheSameWave)
{
    // Both calls write the same path, so the bytes are read and returned before the next run
    // replaces them. The checks inside are EXPECT, because ASSERT returns without a value and
    // cannot be used in a lambda that returns one.
    const auto waveBytes = [this](const QStringList &more) {
        const QString wave = m_dir.filePath(QStringLiteral("next.wav"));
        const ToolRun result = runUnarioTool(QStringList{QStringLiteral("say"), QStringLiteral("次は、駅前です。")}
                                             + more + QStringList{QStringLiteral("-o"), wave});
        EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
        QFile file(wave);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return std::pair{QString::fromUtf8(result.standardOutput), file.readAll()};
    };
    const auto [japaneseText, japanese] = waveBytes({});
    const auto [bothText, both] =
        waveBytes({QStringLiteral("--english"), QStringLiteral("The next stop is Ekimae.")});
    EXPECT_EQ(bothText, QStringLiteral("ツギワ、エキマエデス。\nThe next stop is Ekimae.\n"));
    // The same Japanese, then the pause, then a second or more of English.
    ASSERT_GT(both.size(), japanese.size() + 2 * 22050);
    // The headers are left out, as the lengths in them differ between the two files. The samples
    // of the Japanese must be the same byte for byte.
    EXPECT_EQ(both.mid(44, japanese.size() - 44), japanese.mid(44));
    int loud = 0;
    // Both headers take 44 bytes, so the length of the Japanese file is also the offset at which
    // the added sound begins in the longer one. Counting from there keeps loud Japanese from
    // hiding silent English.
    for (qsizetype i = japanese.size(); i + 1 < both.size(); i += 2)
        loud += std::abs(qFromLittleEndian<qint16>(both.constData() + i)) > 1000;
    EXPECT_GT(loud, 5000);
}

TEST_F(SayCommand, TheReadingListOverridesTheAnalyserAndBadLinesAreWarnedAbout)
{
    // The second line has no comma, so it is no pair. It must cost only a warning with its line
    // number: the run still succeeds and the pair on the first line is still used.
    const QString readings = writeFile(QStringLiteral("readings.csv"), "降り,おり\nnot a pair\n");
    const ToolRun result = runUnarioTool({QStringLiteral("say"), QStringLiteral("降りの方"),
                                          QStringLiteral("--readings"), readings, QStringLiteral("-o"),
                                          m_dir.filePath(QStringLiteral("out.wav"))});
    EXPECT_EQ(result.exitCode, 0);
    // オリ comes from the list, given there in hiragana and printed in katakana; the rest of the
    // text is still read by the analyser.
    EXPECT_EQ(QString::fromUtf8(result.standardOutput), QStringLiteral("オリノホー\n"));
    EXPECT_TRUE(result.standardError.startsWith("warning: ")) << result.standardError.toStdString();
    EXPECT_TRUE(result.standardError.contains("line 2")) << result.standardError.toStdString();
}

TEST_F(SayCommand, RefusesBadArgumentsWithOneErrorLine)
{
    const QString wave = m_dir.filePath(QStringLiteral("out.wav"));
    // In turn: no text, two texts, an option without its value, an option given twice, an option
    // that is not accepted, files that are not there, a directory as the output, and a route file
    // of a single byte.
    const QList<QStringList> cases = {
        {},
        {QStringLiteral("駅"), QStringLiteral("港")},
        {QStringLiteral("駅"), QStringLiteral("-o")},
        {QStringLiteral("駅"), QStringLiteral("-o"), wave, QStringLiteral("-o"), wave},
        {QStringLiteral("駅"), QStringLiteral("--speed"), QStringLiteral("2")},
        {QStringLiteral("駅"), QStringLiteral("--readings"), m_dir.filePath(QStringLiteral("none.csv"))},
        {QStringLiteral("駅"), QStringLiteral("-o"), m_dir.path()},
        {QStringLiteral("駅"), QStringLiteral("--route-file")},
        {QStringLiteral("駅"), QStringLiteral("--english")},
        {QStringLiteral("駅"), QStringLiteral("--route-file"), m_dir.filePath(QStringLiteral("none.hy3"))},
        {QStringLiteral("駅"), QStringLiteral("--route-file"), writeFile(QStringLiteral("short.hy3"), "\x01")},
    };
    for (const QStringList &arguments : cases) {
        const ToolRun result = runUnarioTool(QStringList{QStringLiteral("say")} + arguments);
        const std::string shown = arguments.join(u' ').toStdString();
        EXPECT_EQ(result.exitCode, 2) << shown;
        EXPECT_TRUE(result.standardError.startsWith("error: ")) << shown;
        // Exactly one line break: neither a second message nor a usage text may follow the error.
        EXPECT_EQ(result.standardError.count('\n'), 1) << shown << result.standardError.toStdString();
        EXPECT_TRUE(result.standardOutput.isEmpty()) << shown;
    }
    // The case with -o given twice names this path, so the arguments must be refused before
    // anything is written.
    EXPECT_FALSE(QFile::exists(wave));
}

// 住吉町 is スミヨシチョウ in most of the country, スミヨシマチ in the Akita towns of this route.
TEST_F(SayCommand, ReadsPlaceNamesAsInTheRegionOfTheRoutesStops)
{
    std::vector<FareFile::Record> stops;
    const Cp932Codec codec;
    // Each name becomes a record of its own, in CP932, the encoding the route file is read in.
    for (const char *name : {"茨島", "八橋", "勝平交番前", "将軍野", "外旭川", "新屋駅入口"})
        stops.push_back({codec.encode(QString::fromUtf8(name)).bytes});
    const QString route = writeFile(QStringLiteral("5.hy3"), FareFile::write(stops));
    const QString wave = m_dir.filePath(QStringLiteral("o.wav"));
    // The run without a route shows the reading used by default. Without it, マチ in the second run
    // would not prove that the route made the difference.
    const ToolRun anywhere = runUnarioTool({QStringLiteral("say"), QStringLiteral("住吉町"), QStringLiteral("-o"), wave});
    EXPECT_EQ(QString::fromUtf8(anywhere.standardOutput), QStringLiteral("スミヨシチョー\n"));
    const ToolRun inAkita = runUnarioTool({QStringLiteral("say"), QStringLiteral("住吉町"), QStringLiteral("--route-file"),
                                           route, QStringLiteral("-o"), wave});
    EXPECT_EQ(inAkita.exitCode, 0) << inAkita.standardError.toStdString();
    EXPECT_EQ(QString::fromUtf8(inAkita.standardOutput), QStringLiteral("スミヨシマチ\n"));
}

// The list is read as the voice reads it; one that cannot be read says why.
TEST_F(SayCommand, AReadingListThatCannotBeReadIsAnErrorThatSaysWhy)
{
    // Nobody writes to this pipe, and an ordinary open for reading would wait for a writer. The
    // command must see that it is no regular file without waiting, or the test hangs.
    const QString fifo = m_dir.filePath(QStringLiteral("fifo.csv"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A pair is 14 bytes in UTF-8: four kanji and kana of 3 bytes each, the comma and the line
    // break. 4 MiB is 4,194,304 bytes, so 299,593 pairs fill 4,194,302, and three more line breaks
    // make the file one byte too large.
    QByteArray big = QByteArrayLiteral("降り,おり\n").repeated(ReadingDictionary::MaxFileBytes / 14);
    big.append(ReadingDictionary::MaxFileBytes - big.size() + 1, '\n');
    struct Case
    {
        QString path;
        const char *why;
    };
    const Case cases[] = {
        {m_dir.filePath(QStringLiteral("none.csv")), "No such file or directory"},
        {fifo, "it is not a regular file"},
        {m_dir.path(), "it is not a regular file"},
        {writeFile(QStringLiteral("big.csv"), big), "it is larger than 4 MiB"},
    };
    for (const Case &c : cases) {
        const ToolRun result = runUnarioTool({QStringLiteral("say"), QStringLiteral("駅"), QStringLiteral("--readings"),
                                              c.path, QStringLiteral("-o"), m_dir.filePath(QStringLiteral("o.wav"))});
        EXPECT_EQ(result.exitCode, 2) << c.why;
        // Compares the whole of standard error, so the path, the reason and the single line break
        // all have to match.
        EXPECT_EQ(result.standardError.toStdString(),
                  QString(u"error: cannot read " + c.path + u": " + QString::fromLatin1(c.why) + u'\n').toStdString());
    }
    // Takes off one of the added line breaks, which leaves exactly the largest size allowed.
    // Together with the case above this fixes the limit to the byte, and the pairs themselves stay
    // whole.
    big.chop(1);
    const ToolRun whole = runUnarioTool({QStringLiteral("say"), QStringLiteral("降り"), QStringLiteral("--readings"),
                                         writeFile(QStringLiteral("big.csv"), big), QStringLiteral("-o"),
                                         m_dir.filePath(QStringLiteral("o.wav"))});
    EXPECT_EQ(whole.exitCode, 0) << whole.standardError.toStdString();
    EXPECT_EQ(QString::fromUtf8(whole.standardOutput), QStringLiteral("オリ\n"));
}

} // namespace

namespace {

// The leading :: is needed, because inside the unnamed namespace SayCommand is also the alias of
// the fixture.
TEST(SayCommandWithoutDictionary, IsAnErrorThatNamesThePackage)
{
    const ToolResult result = ::SayCommand::run(
        {QStringLiteral("次は、駅前です。"), QStringLiteral("-o"), QStringLiteral("/nonexistent/out.wav")},
        MecabDictionary(QStringLiteral("/nonexistent/ipadic-utf8"), 8, QStringLiteral("mecab-ipadic-utf8")));
    EXPECT_FALSE(result.ok());
    // The error comes back as bare text. The "error: " in front and the line break, which the runs
    // above see, are not part of the result.
    EXPECT_EQ(result.error, QStringLiteral("the MeCab dictionary /nonexistent/ipadic-utf8 is missing "
                                           "(install the package mecab-ipadic-utf8)"));
    EXPECT_TRUE(result.output.isEmpty());
}

TEST_F(SayCommand, PrintsTheReadingTheVoiceIsGiven)
{
    const ToolRun result = runUnarioTool({QStringLiteral("say"), QStringLiteral("JR駅前まで1,000円です"),
                                          QStringLiteral("-o"), m_dir.filePath(QStringLiteral("out.wav"))});
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    // Initials are spelled out, and the comma in 1,000 belongs to the number: it is read セン, with
    // no pause in the kana.
    EXPECT_EQ(QString::fromUtf8(result.standardOutput), QStringLiteral("ジェイアールエキマエマデセンエンデス\n"));
}

} // namespace
