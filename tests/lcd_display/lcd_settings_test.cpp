/*
 * Checks how the display's settings are written to an ini file and read back. Loading never
 * reports a problem to its caller here: a missing file, a value out of range or a file that is too
 * large yields defaults. Saving does report, with an empty string for success and a message
 * otherwise, and a failed save must leave the earlier file as it was. Each test works in the
 * fixture's own folder.
 */
#include "lcd_display/lcd_settings.h"

#include "platform/ini_values.h"
#include "support/file_contents.h"
#include "support/file_fixture.h"
#include "support/file_size_limit.h"
#include "support/standard_error_capture.h"

#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

class LcdSettingsTest : public FileFixture
{
protected:
    QString path() const { return m_dir.filePath(u"lcd_display.ini"_qs); }
};

TEST_F(LcdSettingsTest, AreKeptInAFileOfTheirOwnInTheUsersConfiguration)
{
    // The variable belongs to the whole process, so it is put back at the end. The check between
    // is an EXPECT because a failed ASSERT would return before that.
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    EXPECT_EQ(LcdSettings::filePath(), m_dir.path() + u"/unario/lcd_display.ini");
    qputenv("XDG_CONFIG_HOME", before);
}

TEST_F(LcdSettingsTest, ComeBackAsSaved)
{
    LcdSettings settings;
    settings.style = LcdSettings::Style::Black;
    settings.childFares = true;
    settings.pageSeconds = LcdSettings::MaxPageSeconds;
    settings.twoScreens = false;
    settings.geometry = QRect(40, 60, 960, 540);
    ASSERT_EQ(settings.save(path()), QString());
    EXPECT_EQ(LcdSettings::load(path()), settings);
    EXPECT_EQ(LcdSettings::load(m_dir.filePath(u"none.ini"_qs)), LcdSettings());
}

// Each case writes a single bad key, so the whole loaded object must equal the defaults. The
// limits are tried from just outside, with 1 and 31 seconds.
TEST_F(LcdSettingsTest, AValueOutsideItsRangeTakesItsDefault)
{
    struct Case
    {
        const char *key;
        const char *value;
    };
    const Case cases[] = {{"style", "green"},   {"childFares", "maybe"}, {"pageSeconds", "1"},
                          {"pageSeconds", "31"}, {"pageSeconds", "five"}, {"screens", "3"},
                          {"geometry", "here"}};
    for (const Case &c : cases) {
        {
            // The inner block matters: QSettings writes its changes at the latest when it is
            // destroyed, which has to happen before load reads the file. Clearing first removes
            // the key of the case before.
            QSettings file(path(), QSettings::IniFormat);
            file.clear();
            file.setValue(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        }
        LcdSettings expected;
        // Any screen count but 1 is two screens.
        EXPECT_EQ(LcdSettings::load(path()), expected) << c.key << "=" << c.value;
    }
    {
        QSettings file(path(), QSettings::IniFormat);
        file.clear();
        file.setValue(u"pageSeconds"_qs, LcdSettings::MinPageSeconds);
    }
    EXPECT_EQ(LcdSettings::load(path()).pageSeconds, LcdSettings::MinPageSeconds);
}

// A file grown past what the settings could fill is not theirs: L opens the window at once.
TEST_F(LcdSettingsTest, AFileLargerThanTheirBoundGivesTheDefaults)
{
    LcdSettings settings;
    settings.style = LcdSettings::Style::Black;
    ASSERT_EQ(settings.save(path()), QString());
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Pads the file with blank lines to exactly the bound, which must still load; the single byte
    // appended below then takes it over.
    file.write(QByteArray(IniValues::MaxFileBytes - file.size(), '\n'));
    file.close();
    EXPECT_EQ(LcdSettings::load(path()).style, LcdSettings::Style::Black);

    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("\n");
    file.close();
    const StandardErrorCapture standardError;
    EXPECT_EQ(LcdSettings::load(path()), LcdSettings());
}

TEST_F(LcdSettingsTest, ASaveOnAFullDiskKeepsTheOldFile)
{
    LcdSettings settings;
    settings.geometry = QRect(40, 60, 960, 540);
    ASSERT_EQ(settings.save(path()), QString());
    const QByteArray before = fileContents(path());

    settings.style = LcdSettings::Style::Black;
    QString failure;
    {
        // The limit holds only for this save, and the message is kept outside the block for the
        // checks.
        const FileSizeLimit full(8);
        failure = settings.save(path());
    }
    EXPECT_TRUE(failure.startsWith(u"cannot write " + path())) << failure.toStdString();
    EXPECT_EQ(fileContents(path()), before);
    // Hidden files are listed too, so a temporary file left under a dotted name would be noticed.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"lcd_display.ini"_qs});
}

TEST_F(LcdSettingsTest, AFileThatCannotBeWrittenIsSaid)
{
    // An ordinary file takes the place of the folder in the path below, so nothing can be created
    // there.
    writeFile(u"file"_qs, "x");
    EXPECT_FALSE(LcdSettings().save(m_dir.filePath(u"file/lcd_display.ini"_qs)).isEmpty());
}

} // namespace
