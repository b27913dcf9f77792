/*
 * Saves and loads the settings of the voice and checks what survives a good save, a failed one, an
 * oversized file and bad values. save() answers with an empty string on success and with the
 * reason otherwise. load() has no such answer: what it cannot use is replaced by defaults or
 * limits.
 */
#include "announce/voice_settings.h"

#include "platform/ini_values.h"
#include "support/file_size_limit.h"
#include "support/standard_error_capture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(VoiceSettings, WhatIsSavedLoadsBack)
{
    const QTemporaryDir dir;
    // The directory config does not exist yet, so save() has to create it.
    const QString path = dir.filePath(QStringLiteral("config/unario-voice.ini"));
    VoiceSettings voice;
    voice.rate = 220;
    voice.pitch = 35;
    voice.volume = 150;
    ASSERT_EQ(voice.save(path), QString());
    EXPECT_EQ(VoiceSettings::load(path), voice);
}

TEST(VoiceSettings, ASaveOnAFullDiskKeepsTheOldFile)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unario-voice.ini"));
    VoiceSettings voice;
    voice.rate = 220;
    ASSERT_EQ(voice.save(path), QString());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();

    voice.rate = 90;
    QString failure;
    {
        // Stands in for the full disk by letting files grow to 8 bytes only. The block ends the
        // limit before the results are checked.
        const FileSizeLimit full(8);
        failure = voice.save(path);
    }
    EXPECT_TRUE(failure.startsWith(u"cannot write " + path)) << failure.toStdString();
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before);
    // Hidden files are listed too, so a partly written temporary file left beside the old one
    // would be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("unario-voice.ini")});
}

TEST(VoiceSettings, AFileLargerThanTheirBoundGivesTheDefaults)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unario-voice.ini"));
    VoiceSettings voice;
    voice.rate = 220;
    ASSERT_EQ(voice.save(path), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Fills the file with blank lines to one byte over the bound. The saved rate of 220 is still
    // in it, so only the size can be why the defaults come back.
    file.write(QByteArray(IniValues::MaxFileBytes + 1 - file.size(), '\n'));
    file.close();
    const StandardErrorCapture standardError;
    EXPECT_EQ(VoiceSettings::load(path), VoiceSettings());
}

TEST(VoiceSettings, BadValuesTakeTheDefaultOrTheNearestLimit)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unario-voice.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A rate that is no number gives the default; numbers out of range go to the nearer limit, -40
    // to the minimum and 9999 to the maximum.
    file.write("[Voice]\nRate=fast\nPitch=-40\nVolume=9999\n");
    file.close();
    const VoiceSettings voice = VoiceSettings::load(path);
    EXPECT_EQ(voice.rate, VoiceSettings().rate);
    EXPECT_EQ(voice.pitch, VoiceSettings::MinimumPitch);
    EXPECT_EQ(voice.volume, VoiceSettings::MaximumVolume);
}

} // namespace
