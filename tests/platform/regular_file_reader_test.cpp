/*
 * Checks that RegularFileReader hands out a file in bounded pieces and sorts the paths it cannot
 * read by their problem. The problem can be asked for straight after construction, before any
 * read.
 */
#include "platform/regular_file_reader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(RegularFileReader, ReadsNoMoreThanItsBoundAndGoesOnWhereItStopped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.hy3"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0123456789");
    file.close();

    RegularFileReader reader(path);
    EXPECT_EQ(reader.read(4), QByteArray("0123"));
    // The bound is a maximum: 100 bytes are asked for and the 6 left after the first read come
    // back. Reading at the end then gives an empty array, which is not a problem.
    EXPECT_EQ(reader.read(100), QByteArray("456789"));
    EXPECT_EQ(reader.read(100), QByteArray());
    EXPECT_EQ(reader.problem(), RegularFileReader::Problem::None);
}

TEST(RegularFileReader, ReadsAFileThatCallsItselfEmpty)
{
    // The system's own files give their size as 0 and still hold text.
    RegularFileReader reader(QStringLiteral("/proc/self/status"));
    ASSERT_EQ(reader.problem(), RegularFileReader::Problem::None);
    // A reader that took the stated size as the amount to read would return nothing here.
    EXPECT_TRUE(reader.read(1 << 20).startsWith("Name:"));
}

TEST(RegularFileReader, TellsAMissingFileFromAMissingFolder)
{
    QTemporaryDir dir;
    EXPECT_EQ(RegularFileReader(dir.filePath(QStringLiteral("1.hy3"))).problem(),
              RegularFileReader::Problem::Missing);
    // The folder "no" was never made, which is told apart from a folder that exists but lacks the
    // file, as above.
    EXPECT_EQ(RegularFileReader(dir.filePath(QStringLiteral("no/1.hy3"))).problem(),
              RegularFileReader::Problem::FolderMissing);
    EXPECT_EQ(RegularFileReader(dir.path()).problem(), RegularFileReader::Problem::NotRegular);
    EXPECT_EQ(RegularFileReader(dir.path()).errorString(), QStringLiteral("it is not a regular file"));
}

} // namespace
