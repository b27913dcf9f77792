/*
 * Runs the tool twice for each table row, under C.UTF-8 and under ja_JP.UTF-8, and compares exit
 * codes and wording. SetUp makes a temporary folder with a faulty CSV file and an empty feed and
 * enters it, so that rows can name their files relatively.
 */
#include "support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Under a Japanese locale the tool says in Japanese what it says in English elsewhere, with
// the same exit code; the prefix "error:" and the command's own words stay as typed.

namespace {

struct SpokenCase
{
    const char *name;
    QStringList arguments;
    // Expected under both locales alike.
    int exitCode;
    const char *english;  // in the English output
    const char *japanese; // in the Japanese output
};

class ToolLanguageTest : public ::testing::TestWithParam<SpokenCase>
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so the tool is never started
        // without its input.
        ASSERT_TRUE(folder.isValid());
        QFile csv(folder.filePath(u"faulty.csv"_s));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("stop,name,ticket,f1\n1,駅前,1,abc\n");
        csv.close();
        // The folder stays empty, which is what makes the import miss stops.txt.
        ASSERT_TRUE(QDir(folder.path()).mkdir(u"feed"_s));
        // A child process starts in its parent's working directory. The change holds for the whole
        // test process, not just this fixture.
        QDir::setCurrent(folder.path());
    }

    QTemporaryDir folder;
};

// Help comes on standard output and refusals on standard error; joining them lets the same checks
// serve both kinds of row.
QString both(const ToolRun &run)
{
    return QString::fromUtf8(run.standardOutput + run.standardError);
}

TEST_P(ToolLanguageTest, JapaneseUnderAJapaneseLocaleEnglishElsewhere)
{
    const SpokenCase &spoken = GetParam();
    const ToolRun english = runUnarioTool(spoken.arguments, u"C.UTF-8"_s);
    const ToolRun japanese = runUnarioTool(spoken.arguments, u"ja_JP.UTF-8"_s);
    EXPECT_EQ(english.exitCode, spoken.exitCode);
    EXPECT_EQ(japanese.exitCode, spoken.exitCode);
    EXPECT_TRUE(both(english).contains(QString::fromUtf8(spoken.english))) << both(english).toStdString();
    EXPECT_TRUE(both(japanese).contains(QString::fromUtf8(spoken.japanese))) << both(japanese).toStdString();
    // A row's English fragment therefore needs something that the Japanese text changes. In
    // WrongOption the option itself stays, but its quotation marks differ.
    EXPECT_FALSE(both(japanese).contains(QString::fromUtf8(spoken.english))) << both(japanese).toStdString();
    // One line on standard error, whatever the language.
    for (const ToolRun *run : {&english, &japanese}) {
        if (run->exitCode != 0) {
            EXPECT_TRUE(run->standardError.startsWith("error: ")) << run->standardError.toStdString();
            EXPECT_EQ(run->standardError.count('\n'), 1) << run->standardError.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ToolLanguageTest,
    ::testing::Values(
        SpokenCase{"Help", {u"--help"_s}, 0, "Makes and checks fare data", "運賃データ"},
        SpokenCase{"ActionHelp", {u"hy3"_s, u"from-csv"_s, u"--help"_s}, 0, "the fare file to write",
                   "書き出す運賃ファイル"},
        SpokenCase{"WrongOption", {u"hy3"_s, u"from-csv"_s, u"--frobnicate"_s, u"faulty.csv"_s}, 2,
                   "unknown option \"--frobnicate\"", "「--frobnicate」"},
        SpokenCase{"FaultyCsv", {u"hy3"_s, u"from-csv"_s, u"faulty.csv"_s, u"-o"_s, u"out.hy3"_s}, 2,
                   "stop 1 (line 2), column f1: \"abc\" is not an integer in -32768..32767",
                   "停留所 1（2 行目）の列 f1: \"abc\" は -32768〜32767 の整数ではありません"},
        SpokenCase{"BrokenFeed",
                   {u"gtfs"_s, u"import"_s, u"feed"_s, u"--trip"_s, u"t1"_s, u"--route-number"_s, u"12"_s,
                    u"-o"_s, u"out"_s},
                   2, "the feed has no stops.txt", "フィードに stops.txt がありません"}),
    [](const ::testing::TestParamInfo<SpokenCase> &info) { return std::string(info.param.name); });

} // namespace
