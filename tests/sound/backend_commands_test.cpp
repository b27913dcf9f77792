/*
 * Runs the sound player's commands on an AudioBackend, first on a fake that only keeps aliases and
 * then on the SDL backend. BackendCommands turns open, play, stop and close into backend calls and
 * answers 0 for success; a play that must wait is handed to the function given at construction.
 * One SDL test mixes a generated tone into a file and counts its loud samples, another checks the
 * answers for a MIDI file. Environment variables pick SDL's driver, so they are set before the
 * backend is made.
 */
#include "sound_fixtures.h"
#include "sound/backend_commands.h"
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

// Makes no sound and has no clock: an alias stays in `playing` until stop(), close() or the test
// itself removes it. play() accepts any alias, opened or not, so refusing an unopened one is left
// to BackendCommands.
class FakeBackend : public AudioBackend
{
public:
    bool open(const QString &alias, const QString &path) override
    {
        opened[alias] = path;
        // A path with "broken" in it is how a test makes open() fail.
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

using Wait = CommandInterface::Wait;
using DeviceType = CommandInterface::DeviceType;

TEST(BackendCommands, RunsTheCommandsThePlayerSends)
{
    FakeBackend backend;
    int waits = 0;
    BackendCommands commands(backend, [&](const std::function<bool()> &done) {
        ++waits;
        // Stands for the sound coming to its end, after which done() has to answer true.
        backend.playing.clear();
        EXPECT_TRUE(done());
    });
    EXPECT_EQ(commands.close(QStringLiteral("XS2")), BackendCommands::InvalidDeviceName);
    // The space in the path checks that it reaches the backend in one piece.
    EXPECT_EQ(commands.open(QStringLiteral("/snd/my chime.wav"), DeviceType::WaveAudio, QStringLiteral("XS2")), 0);
    EXPECT_EQ(backend.opened.value(QStringLiteral("XS2")), QStringLiteral("/snd/my chime.wav"));
    // Stopping a sound that is open but not yet playing counts as success.
    EXPECT_EQ(commands.stop(QStringLiteral("XS2")), 0);
    EXPECT_EQ(commands.play(QStringLiteral("XS2"), Wait::No), 0);
    EXPECT_TRUE(backend.isPlaying(QStringLiteral("XS2")));
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(commands.play(QStringLiteral("XS2"), Wait::UntilEnded), 0);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(commands.close(QStringLiteral("XS2")), 0);
    EXPECT_FALSE(backend.isOpen(QStringLiteral("XS2")));
}

TEST(BackendCommands, RefusesWhatItCannotDo)
{
    FakeBackend backend;
    BackendCommands commands(backend, [](const std::function<bool()> &) {});
    EXPECT_NE(commands.open(QStringLiteral("broken.wav"), DeviceType::WaveAudio, QStringLiteral("A")), 0);
    EXPECT_NE(commands.play(QStringLiteral("B"), Wait::No), 0);
    EXPECT_NE(commands.stop(QStringLiteral("B")), 0);
    // play() is the only call that writes to the log, so an empty one shows that the play for "B"
    // was turned down before reaching the backend.
    EXPECT_TRUE(backend.log.isEmpty());
}

// A mono 16-bit sine tone.
QByteArray toneWav(int milliseconds)
{
    constexpr int rate = 22050;
    // 300 ms gives 22050 * 300 / 1000 = 6615 samples, or 13230 bytes of data.
    const int samples = rate * milliseconds / 1000;
    QByteArray data(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(static_cast<qint16>(12000 * std::sin(i * 2 * M_PI * 880 / rate)),
                                data.data() + 2 * i);
    QByteArray wav;
    auto put32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto put16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF");
    // The RIFF size counts all that follows it: 4 bytes for "WAVE", 8 + 16 for the format chunk
    // and 8 for the data chunk's header make 36, plus the samples.
    put32(36 + static_cast<quint32>(data.size()));
    wav.append("WAVEfmt ");
    put32(16);
    // Format 1 is plain PCM, followed by one channel. A frame is then 2 bytes, which makes the
    // byte rate 22050 * 2 = 44100.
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
        // The inner block closes the file, and so flushes it, before the backend opens it.
        QFile file(sound);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(toneWav(300));
    }
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
    {
        // The backend lives only in this block, so it is gone before the mixed output is read.
        SdlMixerBackend backend;
        ASSERT_TRUE(backend.isReady());
        bool waited = false;
        BackendCommands commands(backend, [&](const std::function<bool()> &done) {
            // The backend plays on while this thread sleeps, so done() turns true without further
            // help.
            while (!done())
                QThread::msleep(10);
            waited = true;
        });
        SoundPlayer player(commands, QStringLiteral("unario"), [](int) {});
        player.playSoundFile(sound, QStringLiteral("S2"), -1, 0);
        EXPECT_TRUE(waited);
        // The player puts its prefix before the name it was given: "unario" and "S2" make this
        // alias. A sound that has ended stays open until closeAllSounds().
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
    // Steps through whole 16-bit samples; the bound leaves out an odd last byte.
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
        loud += std::abs(qFromLittleEndian<qint16>(samples.constData() + i)) > 1000;
    // The tone has 6615 samples before mixing, so 1000 loud ones is a low bar, yet one that
    // silence cannot reach.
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
    // The dummy driver needs no sound card and leaves no output to examine, so only the backend's
    // answers are checked.
    qputenv("SDL_AUDIODRIVER", "dummy");
    SdlMixerBackend backend;
    // Unset at once, so an ASSERT that returns early cannot leave the dummy driver to later tests
    // in this process.
    qunsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(backend.isReady());
    EXPECT_TRUE(backend.open(QStringLiteral("unarioS1"), tune));
    EXPECT_TRUE(backend.play(QStringLiteral("unarioS1")));
    EXPECT_TRUE(backend.isPlaying(QStringLiteral("unarioS1")));
    // Nothing wrote this file, so opening it has to fail.
    EXPECT_FALSE(backend.open(QStringLiteral("unarioS3"), dir.filePath(QStringLiteral("none.mp3"))));
}

} // namespace
