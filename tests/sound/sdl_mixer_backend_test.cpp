#include "sound_fixtures.h"
#include "sound/backend_commands.h"
#include "sound/sdl_mixer_backend.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <future>
#include <thread>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

void pollUntil(const std::function<bool()> &done)
{
    while (!done())
        QThread::msleep(5);
}

// Runs a backend on SDL's disk driver, which plays in real time into a file, and hands back the
// samples it mixed.
class DiskDriverTest : public ::testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    void run(const std::function<void(SdlMixerBackend &)> &body,
             const SdlMixerBackend::Opener &opener = &PcmSource::openFile)
    {
        const QString output = m_dir.filePath(QStringLiteral("mixed.raw"));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
        {
            SdlMixerBackend backend(opener);
            ASSERT_TRUE(backend.isReady());
            body(backend);
        }
        qunsetenv("SDL_AUDIODRIVER");
        qunsetenv("SDL_DISKAUDIOFILE");
        QFile mixed(output);
        ASSERT_TRUE(mixed.open(QIODevice::ReadOnly));
        m_mixed = mixed.readAll();
    }

    // Samples of the mixed output far from silence.
    qint64 loudSamples() const
    {
        qint64 loud = 0;
        for (qsizetype i = 0; i + 1 < m_mixed.size(); i += 2)
            loud += std::abs(qFromLittleEndian<qint16>(m_mixed.constData() + i)) > 1000;
        return loud;
    }

    QTemporaryDir m_dir;
    QByteArray m_mixed;
};

TEST_F(DiskDriverTest, PlaysAnMp3ToTheEnd)
{
    const QString sound = write(QStringLiteral("tone.mp3"), toneMp3(1));
    const QString alias = QStringLiteral("unarioS2");
    run([&](SdlMixerBackend &backend) {
        BackendCommands commands(backend, pollUntil);
        ASSERT_EQ(commands.open(sound, CommandInterface::DeviceType::MpegVideo, alias), 0);
        EXPECT_EQ(commands.play(alias, CommandInterface::Wait::UntilEnded), 0);
        EXPECT_FALSE(backend.isPlaying(alias));
        EXPECT_TRUE(backend.isOpen(alias));
    });
    // One second of stereo at 44.1 kHz, most of it far from silence.
    EXPECT_GT(loudSamples(), 60000) << m_mixed.size() << " bytes mixed";
}

TEST_F(DiskDriverTest, KeepsALongMp3InABoundedBuffer)
{
    const QString sound = write(QStringLiteral("ten minutes.mp3"), toneMp3(600));
    const QString alias = QStringLiteral("unarioS1");
    qint64 growth = 0;
    run([&](SdlMixerBackend &backend) {
        const qint64 before = residentBytes();
        ASSERT_TRUE(backend.open(alias, sound));
        ASSERT_TRUE(backend.play(alias));
        QThread::msleep(500);
        growth = residentBytes() - before;
        EXPECT_TRUE(backend.isPlaying(alias));
    });
    // Decoded whole, ten minutes of CD-quality stereo would take 106 MB.
    EXPECT_LT(growth, 16 * 1000 * 1000);
    EXPECT_GT(loudSamples(), 10000);
}

TEST_F(DiskDriverTest, RendersMidiToTheEnd)
{
    const QString tune = write(QStringLiteral("note.mid"), oneNoteMidi());
    const QString alias = QStringLiteral("unarioS3");
    run([&](SdlMixerBackend &backend) {
        BackendCommands commands(backend, pollUntil);
        ASSERT_EQ(commands.open(tune, CommandInterface::DeviceType::Sequencer, alias), 0);
        EXPECT_EQ(commands.play(alias, CommandInterface::Wait::UntilEnded), 0);
        EXPECT_FALSE(backend.isPlaying(alias));
    });
    EXPECT_GT(loudSamples(), 1000) << m_mixed.size() << " bytes mixed";
}

// The decoder is held back until the play has been sent: open and play must not wait for it,
// and the sound must still come out whole, with the synchronous play ending after it.
TEST_F(DiskDriverTest, PlaysASoundWhoseDecodingStartsAfterThePlay)
{
    const QString sound = write(QStringLiteral("tone.mp3"), toneMp3(1));
    const QString alias = QStringLiteral("unarioS2");
    std::promise<void> played;
    const std::shared_future<void> playSent = played.get_future().share();
    bool decodingWaitedForTheGate = true;
    const auto heldBackOpener = [&](const QString &path, int rate) {
        // Long enough for any machine; a backend that decoded on the caller's thread would
        // otherwise wait here for ever.
        decodingWaitedForTheGate = playSent.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        return PcmSource::openFile(path, rate);
    };
    bool stillPlayingBeforeDecoding = false;
    run(
        [&](SdlMixerBackend &backend) {
            BackendCommands commands(backend, [&](const std::function<bool()> &done) {
                stillPlayingBeforeDecoding = !done();
                played.set_value();
                pollUntil(done);
            });
            ASSERT_EQ(commands.open(sound, CommandInterface::DeviceType::MpegVideo, alias), 0);
            EXPECT_EQ(commands.play(alias, CommandInterface::Wait::UntilEnded), 0);
            EXPECT_FALSE(backend.isPlaying(alias));
        },
        heldBackOpener);
    EXPECT_TRUE(decodingWaitedForTheGate);
    EXPECT_TRUE(stillPlayingBeforeDecoding);
    EXPECT_GT(loudSamples(), 60000) << m_mixed.size() << " bytes mixed";
}

// The disk driver opens its output file with the device; a pipe nobody reads yet holds that
// open back, as a slow sound system does. The window thread must not wait for it to make the
// backend, and a sound asked for meanwhile must come out whole once the device is there.
TEST_F(DiskDriverTest, LeavesTheDeviceToOpenOffTheCallingThread)
{
    const QString sound = write(QStringLiteral("tone.mp3"), toneMp3(1));
    const QString pipe = m_dir.filePath(QStringLiteral("device"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    std::promise<void> made;
    QByteArray drained;
    bool madeBeforeTheDeviceOpened = false;
    std::thread reader([&] {
        // Long enough for any machine; a backend that opened the device in its constructor
        // would otherwise wait here for ever.
        madeBeforeTheDeviceOpened = made.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_RDONLY);
        char buffer[65536];
        for (ssize_t got; fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0;)
            drained.append(buffer, got);
        if (fd >= 0)
            ::close(fd);
    });
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(pipe));
    {
        SdlMixerBackend backend;
        made.set_value();
        BackendCommands commands(backend, pollUntil);
        const QString alias = QStringLiteral("unarioS1");
        EXPECT_EQ(commands.open(sound, CommandInterface::DeviceType::MpegVideo, alias), 0);
        EXPECT_EQ(commands.play(alias, CommandInterface::Wait::UntilEnded), 0);
    }
    qunsetenv("SDL_AUDIODRIVER");
    qunsetenv("SDL_DISKAUDIOFILE");
    reader.join();
    EXPECT_TRUE(madeBeforeTheDeviceOpened);
    m_mixed = drained;
    EXPECT_GT(loudSamples(), 60000) << m_mixed.size() << " bytes mixed";
}

} // namespace
