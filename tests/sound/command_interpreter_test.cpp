/*
 * Drives the text commands for sounds, first against a fake backend that keeps its state in
 * containers, then against the SDL mixer. CommandInterpreter turns each command into backend calls
 * and answers 0 or an error code; for a play with "wait" it hands a done predicate to the waiter
 * given at construction, so each test decides how waiting happens. The SDL tests choose their
 * audio driver through environment variables, which must be set before the backend is made. What
 * the disk driver wrote is then examined as raw samples.
 */
#include "sound_fixtures.h"
#include "sound/command_interpreter.h"
#include "sound/sdl_mixer_backend.h"
#include "sound/sound_player.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

#include <QThread>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Stands in for the audio device: a sound plays until it is stopped, closed or cleared by the
// test, since nothing here ends by itself. The log records plays only.
class FakeBackend : public AudioBackend
{
public:
    bool open(const QString &alias, const QString &path) override
    {
        // The alias is recorded before the path is judged, so isOpen is true even for a path
        // containing "broken", for which open returns false.
        opened[alias] = path;
        return !path.contains(u"broken");
    }
    bool play(const QString &alias) override
    {
        playing.insert(alias);
        log << u"play " + alias;
        return true;
    }
    void stop(const QString &alias) override { playing.remove(alias); }
    void close(const QString &alias) override
    {
        opened.remove(alias);
        playing.remove(alias);
    }
    bool isOpen(const QString &alias) const override { return opened.contains(alias); }
    bool isPlaying(const QString &alias) const override { return playing.contains(alias); }

    QHash<QString, QString> opened;
    QSet<QString> playing;
    QStringList log;
};

TEST(CommandInterpreter, RunsTheCommandsThePlayerSends)
{
    FakeBackend backend;
    int waits = 0;
    // Ends the sound itself instead of waiting, then checks that the predicate notices; without
    // the clear, done() would stay false.
    CommandInterpreter interpreter(backend, [&](const std::function<bool()> &done) {
        ++waits;
        backend.playing.clear();
        EXPECT_TRUE(done());
    });
    EXPECT_EQ(interpreter.sendCommand(QStringLiteral("close XS2")), CommandInterpreter::InvalidDeviceName);
    // The quoted path holds a space, so splitting the command at spaces alone would cut it. The
    // "wait" of an open does not reach the waiter, as the count of 0 below shows.
    EXPECT_EQ(interpreter.sendCommand(
                  QStringLiteral("open \"/snd/my chime.wav\" type waveaudio alias XS2 wait")),
              0);
    EXPECT_EQ(backend.opened.value(QStringLiteral("XS2")), QStringLiteral("/snd/my chime.wav"));
    EXPECT_EQ(interpreter.sendCommand(QStringLiteral("stop XS2")), 0);
    EXPECT_EQ(interpreter.sendCommand(QStringLiteral("play XS2 from 0")), 0);
    EXPECT_TRUE(backend.isPlaying(QStringLiteral("XS2")));
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(interpreter.sendCommand(QStringLiteral("play XS2 from 0 wait")), 0);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(interpreter.sendCommand(QStringLiteral("close XS2")), 0);
    EXPECT_FALSE(backend.isOpen(QStringLiteral("XS2")));
}

TEST(CommandInterpreter, RefusesWhatItCannotDo)
{
    FakeBackend backend;
    CommandInterpreter interpreter(backend, [](const std::function<bool()> &) {});
    // In turn: an unsupported type, a file the backend refuses, an open without a type, an alias
    // never opened, an unknown verb and an empty command.
    EXPECT_NE(interpreter.sendCommand(QStringLiteral("open \"a.wav\" type cdaudio alias A wait")), 0);
    EXPECT_NE(interpreter.sendCommand(QStringLiteral("open \"broken.wav\" type waveaudio alias A wait")), 0);
    EXPECT_NE(interpreter.sendCommand(QStringLiteral("open \"a.wav\" alias A")), 0);
    EXPECT_NE(interpreter.sendCommand(QStringLiteral("play B from 0")), 0);
    EXPECT_NE(interpreter.sendCommand(QStringLiteral("seek A to start")), 0);
    EXPECT_NE(interpreter.sendCommand(QString()), 0);
    // No refused command may have got as far as playing something.
    EXPECT_TRUE(backend.log.isEmpty());
}

// A mono 16-bit sine tone.
QByteArray toneWav(int milliseconds)
{
    constexpr int rate = 22050;
    // For 300 ms this gives 22050 * 300 / 1000 = 6615 samples, or 13230 bytes of data. The product
    // fits an int up to 97391 ms.
    const int samples = rate * milliseconds / 1000;
    QByteArray data(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(static_cast<qint16>(12000 * std::sin(i * 2 * M_PI * 880 / rate)),
                                data.data() + 2 * i);
    QByteArray wav;
    auto put32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto put16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. With 13230 data bytes it is 13266.
    put32(36 + static_cast<quint32>(data.size()));
    wav.append("WAVEfmt ");
    // A 16-byte format body follows: PCM, one channel, 22050 frames a second, 44100 bytes a
    // second, 2 bytes a frame, 16 bits a sample.
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(static_cast<quint32>(data.size()));
    return wav + data;
}

TEST(SdlMixerBackend, PlaysARealWaveThroughTheDiskDriver)
{
    QTemporaryDir dir;
    const QString sound = dir.filePath(QStringLiteral("tone.wav"));
    const QString output = dir.filePath(QStringLiteral("mixed.raw"));
    {
        // The inner block closes the file, and so flushes it, before the backend opens it by path.
        QFile file(sound);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(toneWav(300));
    }
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
    {
        // The backend lives in this block so that it is gone, and its output finished, before the
        // mixed file is read.
        SdlMixerBackend backend;
        ASSERT_TRUE(backend.isReady());
        bool waited = false;
        CommandInterpreter interpreter(backend, [&](const std::function<bool()> &done) {
            while (!done())
                QThread::msleep(10);
            waited = true;
        });
        SoundPlayer player(interpreter, QStringLiteral("unario"), [](int) {});
        player.playSoundFile(sound, QStringLiteral("S2"), -1, 0);
        EXPECT_TRUE(waited);
        // The alias is the player's prefix joined to "S2". A sound that has ended is no longer
        // playing but stays open until closeAllSounds.
        EXPECT_FALSE(backend.isPlaying(QStringLiteral("unarioS2")));
        EXPECT_TRUE(backend.isOpen(QStringLiteral("unarioS2")));
        player.closeAllSounds();
        EXPECT_FALSE(backend.isOpen(QStringLiteral("unarioS2")));
    }
    qunsetenv("SDL_AUDIODRIVER");
    qunsetenv("SDL_DISKAUDIOFILE");

    QFile mixed(output);
    ASSERT_TRUE(mixed.open(QIODevice::ReadOnly));
    const QByteArray samples = mixed.readAll();
    qint64 loud = 0;
    // Adds 1 for each 16-bit sample beyond 1000 either way, well below the tone's peak of 12000;
    // the bound i + 1 keeps an odd last byte from being read as half a sample.
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
        loud += std::abs(qFromLittleEndian<qint16>(samples.constData() + i)) > 1000;
    EXPECT_GT(loud, 1000) << samples.size() << " bytes mixed";
}

TEST(SdlMixerBackend, RendersMidiThroughTheSoundFont)
{
    QTemporaryDir dir;
    const QString tune = dir.filePath(QStringLiteral("note.mid"));
    {
        QFile file(tune);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(oneNoteMidi());
    }
    qputenv("SDL_AUDIODRIVER", "dummy");
    SdlMixerBackend backend;
    qunsetenv("SDL_AUDIODRIVER");
    // The dummy driver keeps no output, so this test checks only that MIDI is accepted and
    // reported as playing, not how it sounds.
    ASSERT_TRUE(backend.isReady());
    EXPECT_TRUE(backend.open(QStringLiteral("unarioS1"), tune));
    EXPECT_TRUE(backend.play(QStringLiteral("unarioS1")));
    EXPECT_TRUE(backend.isPlaying(QStringLiteral("unarioS1")));
    // A missing file is refused at open, before any play.
    EXPECT_FALSE(backend.open(QStringLiteral("unarioS3"), dir.filePath(QStringLiteral("none.mp3"))));
}

} // namespace
