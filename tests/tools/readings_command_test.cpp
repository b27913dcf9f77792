/*
 * Runs the readings command on fare files built here and checks its output: one tab-separated line
 * for each stop, with its number, name, reading, the source of the reading and any doubt about it.
 * fareFileOf() makes the fare file, the fixture writes it, and a readings list is given beside it
 * when the test needs one. Good runs, runs with a warning and failed runs are told apart by the
 * exit status and the error output.
 */
#include "fare/fare_file_format.h"
#include "text/cp932_codec.h"

#include "support/file_fixture.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

namespace {

using ReadingsCommand = FileFixture;

// The records are given nothing but a name in code page 932, which is enough for this command.
QByteArray fareFileOf(const std::vector<const char *> &names)
{
    std::vector<FareFile::Record> stops;
    const Cp932Codec codec;
    for (const char *name : names)
        stops.push_back({codec.encode(QString::fromUtf8(name)).bytes});
    return FareFile::write(stops);
}

TEST_F(ReadingsCommand, PrintsEachStopWithItsReadingItsSourceAndItsDoubts)
{
    const QString route =
        writeFile(u"5.hy3"_qs, fareFileOf({"茨島", "八橋", "勝平交番前", "将軍野", "外旭川", "住吉町", "国富", "市役所前"}));
    // The list is in hiragana and is printed in katakana. It settles 八橋, whose source is then the
    // readings list, while the other names fall to the place table or the analyser.
    const QString readings = writeFile(u"readings.csv"_qs, "八橋,やばせ\n");
    const ToolRun result = runUnarioTool({u"readings"_qs, route, u"--readings"_qs, readings});
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    EXPECT_TRUE(result.standardError.isEmpty()) << result.standardError.toStdString();
    EXPECT_EQ(QString::fromUtf8(result.standardOutput),
              u"1\t茨島\tバラジマ\tplace table\n"
              "2\t八橋\tヤバセ\treadings list\n"
              "3\t勝平交番前\tカツヒラコーバンマエ\tplace table\n"
              "4\t将軍野\tショーグンノ\tplace table\n"
              "5\t外旭川\tソトアサヒカワ\tplace table\n"
              "6\t住吉町\tスミヨシマチ\tplace table\t? regional\n"
              "7\t国富\tコクフ\tanalyser\t? towns read it otherwise\n"
              "8\t市役所前\tシヤクショマエ\tanalyser\n"_qs);
}

TEST_F(ReadingsCommand, ALineOfTheListThatIsNoPairIsAWarningAndTheRestCounts)
{
    const QString route = writeFile(u"1.hy3"_qs, fareFileOf({"八橋"}));
    const QString readings = writeFile(u"readings.csv"_qs, "八橋\n八橋,やばせ\n");
    const ToolRun result = runUnarioTool({u"readings"_qs, route, u"--readings"_qs, readings});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(result.standardOutput), u"1\t八橋\tヤバセ\treadings list\n"_qs);
    EXPECT_TRUE(result.standardError.startsWith("warning: ")) << result.standardError.toStdString();
    EXPECT_EQ(result.standardError.count('\n'), 1);
}

// Nothing is printed but the one line that says why; the exit status is 2.
TEST_F(ReadingsCommand, AFileThatCannotBeReadIsAnErrorOfOneLine)
{
    const QString route = writeFile(u"1.hy3"_qs, fareFileOf({"八橋"}));
    const QString folder = m_dir.path();
    // In order: no fare file named, a missing one, one of a single byte, a missing list, a folder
    // in place of the list, and the option without its value.
    const std::vector<QStringList> cases{
        {u"readings"_qs},
        {u"readings"_qs, m_dir.filePath(u"none.hy3"_qs)},
        {u"readings"_qs, writeFile(u"short.hy3"_qs, "\x01")},
        {u"readings"_qs, route, u"--readings"_qs, m_dir.filePath(u"none.csv"_qs)},
        {u"readings"_qs, route, u"--readings"_qs, folder},
        {u"readings"_qs, route, u"--readings"_qs},
    };
    for (const QStringList &arguments : cases) {
        const ToolRun result = runUnarioTool(arguments);
        const std::string shown = arguments.join(u' ').toStdString();
        EXPECT_EQ(result.exitCode, 2) << shown;
        EXPECT_TRUE(result.standardError.startsWith("error: ")) << shown << result.standardError.toStdString();
        EXPECT_EQ(result.standardError.count('\n'), 1) << shown << result.standardError.toStdString();
        EXPECT_TRUE(result.standardOutput.isEmpty()) << shown;
    }
}

} // namespace
