/*
 * Runs "unario-tool announce to-json" on small announcement files and checks the exit code and
 * both output streams. The fixture writes a test's bytes to a file in a temporary folder and hands
 * the path to the tool; the tests then compare the JSON on standard output or pass the result to a
 * shared check for refusals. That check holds misuse and bad data to the same pattern: exit code
 * 2, one error line and nothing on standard output.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "support/tool_run.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AnnounceToJson : public ::testing::Test
{
protected:
    ToolRun toJson(const QByteArray &bytes)
    {
        // The expected messages below contain this file name. WriteOnly truncates, so a test can
        // call toJson several times without bytes left over from the call before.
        const QString path = m_dir.filePath(u"12tp.csv"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Flushes the buffered bytes; the tool reads the path while this QFile is still in scope.
        file.close();
        return runUnarioTool({u"announce"_s, u"to-json"_s, path});
    }

    // Compares the start and the end of the message, since a path in the temporary folder,
    // different on every run, may stand between them. One line feed in total, found at the end,
    // proves that no second line follows.
    static void expectOneErrorLine(const ToolRun &result, const QByteArray &ending)
    {
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.standardError.startsWith("error: "))
            << result.standardError.toStdString();
        EXPECT_TRUE(result.standardError.endsWith(QByteArray(ending + '\n')))
            << result.standardError.toStdString();
        EXPECT_EQ(result.standardError.count('\n'), 1) << result.standardError.toStdString();
        EXPECT_TRUE(result.standardOutput.isEmpty());
    }

    QTemporaryDir m_dir;
};

TEST_F(AnnounceToJson, PrintsOneObjectPerLineInFileOrder)
{
    // 次は、駅前です。 / "発車します, a" quoted with blanks around it / ～①番 in code page 932
    const ToolRun result = toJson("\x8E\x9F\x82\xCD\x81\x41\x89\x77\x91\x4F\x82\xC5\x82\xB7\x81\x42"
                                  ",1,1\r\n"
                                  "  \"\x94\xAD\x8E\xD4\x82\xB5\x82\xDC\x82\xB7, a\" , 0 ,"
                                  " -32768\r\n"
                                  "\x81\x60\x87\x40\x94\xD4 ,32767,3\r\n");
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    EXPECT_TRUE(result.standardError.isEmpty());
    EXPECT_EQ(result.standardOutput,
              u"[\n"
              u"  {\"Text\": \"次は、駅前です。\", \"AdvanceFlag\": 1, \"SoundFlag\": 1},\n"
              u"  {\"Text\": \"発車します, a\", \"AdvanceFlag\": 0, \"SoundFlag\": -32768},\n"
              u"  {\"Text\": \"～①番\", \"AdvanceFlag\": 32767, \"SoundFlag\": 3}\n"
              u"]\n"_s.toUtf8());
}

TEST_F(AnnounceToJson, TextsThatNeedEscapesStayValidJson)
{
    // In the quoted field a doubled quote stands for one, so say ""\"" becomes say "\" with the
    // blank and the tab kept. Parsing the output instead of comparing its text leaves the choice
    // of JSON escapes open. The last line has no line end and must still give an entry.
    const ToolRun result = toJson("\"say \"\"\\\"\" \t\",0,0\nlast,0,2");
    ASSERT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.standardOutput, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << result.standardOutput.toStdString();
    const QJsonArray entries = document.array();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].toObject(),
              QJsonObject({{u"Text"_s, u"say \"\\\" \t"_s}, {u"AdvanceFlag"_s, 0},
                           {u"SoundFlag"_s, 0}}));
    EXPECT_EQ(entries[1].toObject(),
              QJsonObject({{u"Text"_s, u"last"_s}, {u"AdvanceFlag"_s, 0}, {u"SoundFlag"_s, 2}}));
}

TEST_F(AnnounceToJson, AFileTheSimulatorRefusesIsOneErrorLine)
{
    expectOneErrorLine(toJson(QByteArray()),
                       "12tp.csv: the file is empty; it holds no announcement");
    expectOneErrorLine(toJson("a,1\r\n"),
                       "12tp.csv: line 1: 2 fields; a line holds Text, AdvanceFlag and SoundFlag");
    expectOneErrorLine(
        toJson("a,0,0\r\nb,32768,0\r\n"),
        "12tp.csv: line 2: AdvanceFlag \"32768\" is not a decimal integer in -32768..32767");
    expectOneErrorLine(toJson("\"a,0,0\r\n"),
                       "12tp.csv: line 1: a quoted field has no closing double quote");
    // 9tp.csv is not created in the folder, so this is the failure to open the file, not a fault
    // in its content.
    expectOneErrorLine(runUnarioTool({u"announce"_s, u"to-json"_s, m_dir.filePath(u"9tp.csv"_s)}),
                       "No such file or directory");
}

TEST_F(AnnounceToJson, WrongArgumentsShowTheUsage)
{
    for (const QStringList &arguments :
         {QStringList{u"announce"_s}, QStringList{u"announce"_s, u"to-xml"_s},
          QStringList{u"announce"_s, u"to-json"_s},
          QStringList{u"announce"_s, u"to-json"_s, u"a"_s, u"b"_s}}) {
        const ToolRun result = runUnarioTool(arguments);
        expectOneErrorLine(result, "unario-tool announce to-json FILEtp.csv");
    }
}

} // namespace
