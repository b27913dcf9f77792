#include "platform/ini_file_writer.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

// The bytes are the ones QSettings itself writes for the same values, and it reads them back,
// the rectangle's negative place among them.
TEST(IniFileWriter, WritesWhatQSettingsWritesAndReads)
{
    QTemporaryDir dir;
    const QString ours = dir.filePath(u"deep/folder/ours.ini"_s);
    IniFileWriter writer;
    writer.beginGroup(u"General");
    writer.add(u"childFares", u"true");
    writer.add(u"geometry", QRect(-1920, 0, 1280, 720));
    writer.add(u"pageSeconds", 30);
    writer.beginGroup(u"Voice");
    writer.add(u"Pitch", -1);
    ASSERT_EQ(writer.save(ours), QString());

    const QString theirs = dir.filePath(u"theirs.ini"_s);
    {
        QSettings file(theirs, QSettings::IniFormat);
        file.setValue(u"childFares"_s, u"true"_s);
        file.setValue(u"geometry"_s, QRect(-1920, 0, 1280, 720));
        file.setValue(u"pageSeconds"_s, 30);
        file.setValue(u"Voice/Pitch"_s, -1);
    }
    EXPECT_EQ(readFile(ours), readFile(theirs));

    const QSettings read(ours, QSettings::IniFormat);
    EXPECT_EQ(read.value(u"geometry"_s).toRect(), QRect(-1920, 0, 1280, 720));
    EXPECT_EQ(read.value(u"Voice/Pitch"_s).toInt(), -1);
}

// A folder that cannot be made is told, and nothing is written.
TEST(IniFileWriter, TellsAFolderItCannotMake)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(u"file"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniFileWriter writer;
    writer.add(u"key", 1);
    EXPECT_EQ(writer.save(dir.filePath(u"file/settings.ini"_s)), u"cannot make the folder of "_s + dir.filePath(u"file/settings.ini"_s));
}
