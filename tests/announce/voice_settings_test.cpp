#include "announce/voice_settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(VoiceSettings, WhatIsSavedLoadsBack)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/unario-voice.ini"));
    VoiceSettings voice;
    voice.rate = 220;
    voice.pitch = 35;
    voice.volume = 150;
    ASSERT_EQ(voice.save(path), QString());
    EXPECT_EQ(VoiceSettings::load(path), voice);
}

TEST(VoiceSettings, BadValuesTakeTheDefaultOrTheNearestLimit)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unario-voice.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Voice]\nRate=fast\nPitch=-40\nVolume=9999\n");
    file.close();
    const VoiceSettings voice = VoiceSettings::load(path);
    EXPECT_EQ(voice.rate, VoiceSettings().rate);
    EXPECT_EQ(voice.pitch, VoiceSettings::MinimumPitch);
    EXPECT_EQ(voice.volume, VoiceSettings::MaximumVolume);
}

} // namespace
