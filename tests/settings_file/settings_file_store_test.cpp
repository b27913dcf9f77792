/*
 * Checks that saving settings either replaces the whole file or leaves the old one as it was, and
 * that failures come back as codes with a description. Each test works in its own temporary
 * folder, most of them saving through writeBytes and then comparing the bytes on disk. The failure
 * tests first save a good file, then break a second save and look for both the old bytes and
 * leftover files.
 */
#include "settings_file/settings_file_store.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include "support/file_contents.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

namespace {

// Returns the outcome of a save whose writer reports failure on a short write, so a partial write
// is not taken for success.
SettingsFileStore::Outcome writeBytes(const QString &path, const QByteArray &bytes)
{
    return SettingsFileStore::write(path, [&bytes](QIODevice &file) {
        return file.write(bytes) == bytes.size();
    });
}

TEST(SettingsFileStore, AFileWrittenOverALongerOneHasExactlyTheNewLength)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unario.in4"));
    ASSERT_EQ(writeBytes(path, QByteArray(700, 'x')).code, 0);
    // Writing over the old bytes without truncating would leave 700 - 598 = 102 of the old 'x' at
    // the end.
    ASSERT_EQ(writeBytes(path, QByteArray(598, 'y')).code, 0);
    EXPECT_EQ(fileContents(path), QByteArray(598, 'y'));
}

// A save cut off half way (the writer fails after some bytes) keeps the previous settings.
TEST(SettingsFileStore, AnInterruptedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unario.in4"));
    ASSERT_EQ(writeBytes(path, QByteArray(608, 'o')).code, 0);
    const SettingsFileStore::Outcome failed = SettingsFileStore::write(path, [](QIODevice &file) {
        // Some new bytes are written before the failure, so a save straight into the file would
        // show here as damage to the 608 old bytes.
        file.write(QByteArray(100, 'n'));
        return false;
    });
    EXPECT_NE(failed.code, 0);
    EXPECT_EQ(fileContents(path), QByteArray(608, 'o'));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("unario.in4")});
}

// A full disk, as a file-size limit gives it: the write fails, not the process.
TEST(SettingsFileStore, ASaveOnAFullDiskKeepsTheOldFileAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unario.in4"));
    ASSERT_EQ(writeBytes(path, QByteArray(608, 'o')).code, 0);
    SettingsFileStore::Outcome failed;
    {
        // Limits the block to files of 100 bytes, which the 700-byte save exceeds; the old file
        // was saved before it.
        const FileSizeLimit full(100);
        failed = writeBytes(path, QByteArray(700, 'n'));
    }
    EXPECT_EQ(failed.code, SettingsFileStore::DeviceError);
    EXPECT_TRUE(failed.description.contains(QStringLiteral("File too large")))
        << failed.description.toStdString();
    EXPECT_EQ(fileContents(path), QByteArray(608, 'o'));
    // Hidden files are listed too, so a temporary file with a leading dot would also be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("unario.in4")});
}

TEST(SettingsFileStore, MakesTheConfigFolderItWritesInto)
{
    QTemporaryDir dir;
    // Neither "config" nor "config/unario" exists yet, so more than one level has to be made.
    const QString path = dir.filePath(QStringLiteral("config/unario/unario.in4"));
    ASSERT_EQ(writeBytes(path, "abc").code, 0);
    EXPECT_EQ(SettingsFileStore::read(path).bytes, QByteArray("abc"));
}

TEST(SettingsFileStore, GivesTheCodesOfAMissingFileAndOfAFolderInItsPlace)
{
    QTemporaryDir dir;
    EXPECT_EQ(SettingsFileStore::read(dir.filePath(QStringLiteral("unario.in4"))).code,
              SettingsFileStore::FileNotFound);
    // A missing parent folder gives the same code as a missing file.
    EXPECT_EQ(SettingsFileStore::read(dir.filePath(QStringLiteral("no/unario.in4"))).code,
              SettingsFileStore::FileNotFound);
    EXPECT_EQ(SettingsFileStore::read(dir.path()).code, SettingsFileStore::BadFileName);
}

} // namespace
