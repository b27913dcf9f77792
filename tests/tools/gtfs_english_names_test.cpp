/*
 * Runs the tool's gtfs import on a small feed and checks what becomes of english_names.csv in the
 * output folder: written when new, merged when it is there, and left alone when it cannot be read
 * or there is nothing to add. Each test has its own temporary folder, where import() writes the
 * feed and then runs the tool with out() as its output. A test that needs an earlier list calls
 * writeEnglishNames() first, since the tool meets the file only during import().
 */
#include "tests/gtfs/gtfs_test_feed.h"

#include "support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GtfsEnglishNames : public ::testing::Test
{
protected:
    QString out() const { return m_dir.filePath(u"out"_s); }
    QString englishNames() const { return out() + u"/english_names.csv"; }

    ToolRun import(GtfsTestFeed::Translations translations, const QString &trip = u"T2"_s)
    {
        const QString feed = m_dir.filePath(u"feed"_s);
        EXPECT_TRUE(GtfsTestFeed::small(translations).writeFolder(feed));
        return runUnarioTool({u"gtfs"_s, u"import"_s, feed, u"--trip"_s, trip, u"--route-number"_s, u"12"_s,
                              u"-o"_s, out()});
    }

    void writeEnglishNames(const QByteArray &bytes)
    {
        ASSERT_TRUE(QDir().mkpath(out()));
        QFile file(englishNames());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(GtfsEnglishNames, AreWrittenFromTheFeedsTranslationsOfBothShapes)
{
    for (const GtfsTestFeed::Translations shape : {GtfsTestFeed::Translations::Older, GtfsTestFeed::Translations::Current}) {
        // The output folder is shared by both rounds, so a list left from the first would hide a
        // second that writes nothing.
        QFile::remove(englishNames());
        const ToolRun run = import(shape);
        ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_TRUE(run.standardOutput.endsWith(", 3 readings, 1 English names\n")) << run.standardOutput.toStdString();
        EXPECT_EQ(contents(englishNames()), QByteArray("駅前,Ekimae\n"));
    }
}

TEST_F(GtfsEnglishNames, KeepOtherRoutesLinesAndReplaceTheirOwn)
{
    // The merge keeps the byte order mark, the CRLF and the quoted commas of the other lines; 駅前
    // loses its old line and its new one goes last.
    writeEnglishNames("\xEF\xBB\xBF" "阪急六甲,Hankyu Rokko\r\n駅前,Old Name\n\"本町, 北\",\"Honmachi, North\"\n");
    ASSERT_EQ(import(GtfsTestFeed::Translations::Current).exitCode, 0);
    EXPECT_EQ(contents(englishNames()),
              QByteArray("\xEF\xBB\xBF" "阪急六甲,Hankyu Rokko\r\n\"本町, 北\",\"Honmachi, North\"\n駅前,Ekimae\n"));
}

TEST_F(GtfsEnglishNames, AFileThatCannotBeUpdatedStopsTheWholeImport)
{
    writeEnglishNames("\x82\xA0,CP932\n");
    const ToolRun run = import(GtfsTestFeed::Translations::Current);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.standardError.toStdString(),
              "error: cannot update " + englishNames().toStdString() + ": line 1 is not UTF-8 text\n");
    EXPECT_FALSE(QFile::exists(out() + u"/12.hy3"));
    EXPECT_FALSE(QFile::exists(out() + u"/readings.csv"));
    EXPECT_EQ(contents(englishNames()), QByteArray("\x82\xA0,CP932\n"));
}

TEST_F(GtfsEnglishNames, ARouteWithoutThemWritesNoFile)
{
    // T5 runs route R2, whose stops have no translations.
    const ToolRun run = import(GtfsTestFeed::Translations::Current, u"T5"_s);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardOutput.endsWith(" 0 readings\n")) << run.standardOutput.toStdString();
    EXPECT_FALSE(QFile::exists(englishNames()));
}

} // namespace
