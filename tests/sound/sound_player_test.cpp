/*
 * Checks the exact command texts SoundPlayer sends for a sound file, without playing anything. A
 * recording command object takes the place of the device and a recording callback that of the
 * sleep, so a test calls the player and then compares what was collected. The alias in the texts
 * is the player's prefix followed by the channel: X and S2 give XS2.
 */
#include "sound/sound_player.h"
#include "support/command_text.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RecordingCommands : public CommandText
{
public:
    QStringList sent;
    int openResult = 0;

protected:
    int send(const QString &command) override
    {
        sent << command;
        // Only an open can be made to fail; other commands report 0.
        return command.startsWith(u"open") ? openResult : 0;
    }
};

class SoundPlayerTest : public ::testing::Test
{
protected:
    // The file stays empty: commands are only recorded, so its name and existence are what count.
    QString touch(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    QTemporaryDir m_dir;
    RecordingCommands m_commands;
    QList<int> m_sleeps;
    // Declared last because it is given m_commands and a callback that writes to m_sleeps, so both
    // must be constructed before it.
    SoundPlayer m_player{m_commands, QStringLiteral("X"), [this](int ms) { m_sleeps << ms; }};
};

TEST_F(SoundPlayerTest, AsynchronousPlaySendsTheFourCommandsInOrder)
{
    const QString chime = touch(QStringLiteral("my chime.wav"));
    m_player.playSoundFile(chime, QStringLiteral("S2"), 0, 0);
    EXPECT_EQ(m_commands.sent, (QStringList{QStringLiteral("close XS2"),
                                            u"open \"" + chime + u"\" type waveaudio alias XS2 wait",
                                            QStringLiteral("stop XS2"),
                                            QStringLiteral("play XS2 from 0")}));
    EXPECT_TRUE(m_sleeps.isEmpty());
}

TEST_F(SoundPlayerTest, SynchronousPlayWaitsThenSleepsThePause)
{
    const QString tune = touch(QStringLiteral("tune.MID"));
    m_player.playSoundFile(tune, QStringLiteral("S3"), -1, 0);
    // With -1 the play itself ends in wait and no stop precedes it; the pause is recorded even
    // when it is 0.
    EXPECT_EQ(m_commands.sent, (QStringList{QStringLiteral("close XS3"),
                                            u"open \"" + tune + u"\" type sequencer alias XS3 wait",
                                            QStringLiteral("play XS3 from 0 wait")}));
    EXPECT_EQ(m_sleeps, QList<int>{0});
}

struct EndingCase
{
    const char *name;
    const char *fileName;
    // Searched for in the open command with its surrounding blanks, so only the whole word
    // matches.
    const char *deviceType;
};

class SoundEndings : public SoundPlayerTest, public ::testing::WithParamInterface<EndingCase>
{
};

TEST_P(SoundEndings, ChooseTheDeviceOrCloseTheAliasOnly)
{
    const EndingCase &row = GetParam();
    const QString path = touch(QString::fromUtf8(row.fileName));
    m_player.playSoundFile(path, QStringLiteral("S1"), 0, 0);
    ASSERT_FALSE(m_commands.sent.isEmpty());
    EXPECT_EQ(m_commands.sent.front(), QStringLiteral("close XS1"));
    if (*row.deviceType == '\0') {
        EXPECT_EQ(m_commands.sent.size(), 1);
    } else {
        ASSERT_GE(m_commands.sent.size(), 2);
        EXPECT_TRUE(m_commands.sent[1].contains(QString::fromUtf8(row.deviceType)))
            << m_commands.sent[1].toStdString();
    }
}

// Letter case (b.Mp3) and a blank after the ending (d.wav) make no difference, but e.wave shows
// that an ending which merely begins with wav does not count.
INSTANTIATE_TEST_SUITE_P(
    Files, SoundEndings,
    ::testing::Values(EndingCase{"LowerCaseWav", "a.wav", " type waveaudio alias "},
                      EndingCase{"Mp3", "b.Mp3", " type mpegvideo alias "},
                      EndingCase{"Midi", "c.mid", " type sequencer alias "},
                      EndingCase{"TrailingBlank", "d.wav ", " type waveaudio alias "},
                      EndingCase{"Wave", "e.wave", ""},
                      EndingCase{"MidiLong", "f.midi", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SoundPlayerTest, EmptyMissingOrQuotedNamesLeaveTheAliasAlone)
{
    m_player.playSoundFile(QString(), QStringLiteral("S2"), 0, 0);
    m_player.playSoundFile(m_dir.filePath(QStringLiteral("none.wav")), QStringLiteral("S2"), 0, 0);
    // A quote would end the quoted path of the open command early. The file does exist, so it is
    // its name that stops the play.
    m_player.playSoundFile(touch(QStringLiteral("a\" wait.wav")), QStringLiteral("S2"), 0, 0);
    m_player.playSoundFile(m_dir.path(), QStringLiteral("S2"), 0, 0);
    EXPECT_TRUE(m_commands.sent.isEmpty());
}

TEST_F(SoundPlayerTest, FailedOpenPlaysNothing)
{
    m_commands.openResult = 263;
    m_player.playSoundFile(touch(QStringLiteral("broken.wav")), QStringLiteral("S2"), 0, 0);
    // The close and the failed open; neither stop nor play follows.
    EXPECT_EQ(m_commands.sent.size(), 2);
}

TEST_F(SoundPlayerTest, CloseAllSoundsClosesTheFourChannelsInOrder)
{
    m_player.closeAllSounds();
    EXPECT_EQ(m_commands.sent, (QStringList{QStringLiteral("close XS1"), QStringLiteral("close XS2"),
                                            QStringLiteral("close XS3"), QStringLiteral("close XS4")}));
}

} // namespace
