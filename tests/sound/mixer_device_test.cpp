#include "sound/memory_pcm_source.h"
#include "sound/mixer_device.h"
#include "sound/pcm_channel.h"
#include "sound/sdl_mixer_backend.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <latch>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/standard_error_capture.h"

#include <gtest/gtest.h>

namespace {

constexpr int ToneRate = 22050;

std::unique_ptr<PcmSource> tone(double seconds)
{
    std::vector<qint16> samples(static_cast<std::size_t>(seconds * ToneRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<qint16>(10000 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / ToneRate));
    return std::make_unique<MemoryPcmSource>(std::move(samples), ToneRate, 1);
}

void waitWhile(const std::function<bool()> &condition)
{
    for (int i = 0; i < 2000 && condition(); ++i)
        QThread::msleep(5);
}

void setDriver(const char *driver)
{
    if (driver)
        qputenv("SDL_AUDIODRIVER", driver);
    else
        qunsetenv("SDL_AUDIODRIVER");
}

// How a child process ended that told its parent of every round it finished.
struct ChildEnd
{
    int rounds = 0;
    bool hung = false;
    int signal = 0;
    int exitCode = 0;
};

// Runs the rounds in a child process, so a round that hangs or crashes fails the test rather
// than stopping the run; a round that takes longer than `stall` has hung.
ChildEnd runRoundsInChild(int rounds, const std::function<bool(int round)> &round,
                          std::chrono::milliseconds stall)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return ChildEnd{0, false, 0, -1};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        for (int i = 0; i < rounds; ++i) {
            const char finished = 1;
            if (!round(i) || write(pipeEnds[1], &finished, 1) != 1)
                _exit(1);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    ChildEnd end;
    for (;;) {
        pollfd reader{pipeEnds[0], POLLIN, 0};
        const int ready = poll(&reader, 1, static_cast<int>(stall.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            end.hung = true;
            kill(child, SIGKILL);
            break;
        }
        char finished[64];
        const ssize_t got = read(pipeEnds[0], finished, sizeof finished);
        if (got <= 0)
            break;
        end.rounds += static_cast<int>(got);
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && !end.hung)
        end.signal = WTERMSIG(status);
    if (WIFEXITED(status))
        end.exitCode = WEXITSTATUS(status);
    return end;
}

// The sound player's device opens on its own thread while the speech channel opens beside it,
// as when the simulator starts, and both go at once, as when it quits: on a machine with no
// sound card, with a driver that cannot open and with one that does not exist.
// Without the device asked for the sounds go on, silently, and the device says so.
TEST(MixerDevice, WithoutTheAskedDeviceOpensSilentlyAndSaysSo)
{
    const std::pair<const char *, bool> cases[] = {{"no-such-driver", false}, {"dummy", true}};
    for (const auto &[driver, heard] : cases) {
        setDriver(driver);
        const SdlMixerBackend backend;
        setDriver(nullptr);
        EXPECT_TRUE(backend.isReady()) << driver;
        EXPECT_EQ(backend.hasSoundDevice(), heard) << driver;
    }
}

// On a machine without a sound card ALSA's blocks of errors stay off standard error; with a
// card there are none to keep off.
TEST(MixerDevice, AlsaWithoutACardWritesNothingOnStandardError)
{
    StandardErrorCapture standardError;
    setDriver("alsa");
    const SdlMixerBackend backend;
    setDriver(nullptr);
    EXPECT_TRUE(backend.isReady());
    EXPECT_FALSE(standardError.text().contains("ALSA lib")) << standardError.text().toStdString();
}

TEST(MixerDevice, TwoUsersOpeningAndClosingAtOnceNeitherHangNorCrash)
{
    const char *const drivers[] = {nullptr, "alsa", "no-such-driver"};
    constexpr int Rounds = 90;
    QTemporaryDir dir;
    const QString anyFile = dir.filePath(QStringLiteral("sound"));
    {
        QFile file(anyFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const ChildEnd end = runRoundsInChild(
        Rounds,
        [&](int round) {
            setDriver(drivers[round % std::size(drivers)]);
            std::latch start(2);
            std::atomic_bool bothPlayed = true;
            std::thread player([&] {
                start.arrive_and_wait();
                SdlMixerBackend backend([](const QString &, int) { return tone(1); });
                const QString alias = QStringLiteral("unarioS1");
                if (!backend.open(alias, anyFile) || !backend.play(alias) || !backend.isPlaying(alias))
                    bothPlayed = false;
            });
            std::thread speech([&] {
                start.arrive_and_wait();
                PcmChannel channel;
                if (!channel.play([] { return tone(1); }) || !channel.isPlaying())
                    bothPlayed = false;
            });
            player.join();
            speech.join();
            return bothPlayed.load();
        },
        std::chrono::seconds(20));
    EXPECT_FALSE(end.hung) << "round " << end.rounds + 1 << " hung";
    EXPECT_EQ(end.signal, 0) << "round " << end.rounds + 1 << " crashed";
    EXPECT_EQ(end.exitCode, 0) << "round " << end.rounds + 1 << " could not play on both";
    EXPECT_EQ(end.rounds, Rounds);
}

// Everything the device plays goes into a file through SDL's disk driver, in real time.
class SharedDeviceOnDisk : public ::testing::Test
{
protected:
    SharedDeviceOnDisk()
    {
        QFile file(m_anyFile);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_output));
    }

    ~SharedDeviceOnDisk() override
    {
        qunsetenv("SDL_AUDIODRIVER");
        qunsetenv("SDL_DISKAUDIOFILE");
    }

    // Stereo 16-bit frames of the output far from silence.
    qint64 loudFrames() const
    {
        QFile mixed(m_output);
        EXPECT_TRUE(mixed.open(QIODevice::ReadOnly));
        const QByteArray bytes = mixed.readAll();
        qint64 loud = 0;
        for (qsizetype i = 0; i + 3 < bytes.size(); i += 4)
            loud += std::abs(qFromLittleEndian<qint16>(bytes.constData() + i)) > 1000;
        return loud;
    }

    QTemporaryDir m_dir;
    const QString m_output = m_dir.filePath(QStringLiteral("mixed.raw"));
    const QString m_anyFile = m_dir.filePath(QStringLiteral("sound"));
};

// Whichever user came first, the one that stays keeps the device and its sound plays to the end.
TEST_F(SharedDeviceOnDisk, TheDeviceStaysOpenUntilItsLastUserGoes)
{
    struct Case
    {
        bool playerFirst;
        bool playerGoesFirst;
    };
    const Case cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "player made first " << c.playerFirst << ", goes first "
                                        << c.playerGoesFirst);
        QFile::remove(m_output);
        std::optional<SdlMixerBackend> player;
        std::optional<PcmChannel> speech;
        const auto makePlayer = [&] {
            player.emplace([](const QString &, int) { return tone(1); });
            ASSERT_TRUE(player->isReady());
        };
        const auto makeSpeech = [&] {
            speech.emplace();
            ASSERT_TRUE(speech->isReady());
        };
        c.playerFirst ? makePlayer() : makeSpeech();
        c.playerFirst ? makeSpeech() : makePlayer();
        const QString alias = QStringLiteral("unarioS2");
        if (c.playerGoesFirst) {
            ASSERT_TRUE(speech->play([] { return tone(1); }));
            player.reset();
            EXPECT_TRUE(speech->isPlaying());
            waitWhile([&] { return speech->isPlaying(); });
            speech.reset();
        } else {
            ASSERT_TRUE(player->open(alias, m_anyFile));
            ASSERT_TRUE(player->play(alias));
            speech.reset();
            EXPECT_TRUE(player->isPlaying(alias));
            waitWhile([&] { return player->isPlaying(alias); });
            player.reset();
        }
        // A second of tone at 44.1 kHz, nearly all of it far from silence.
        EXPECT_GT(loudFrames(), 35000);
    }
}

// Once nothing sounds the device closes, so its thread stops waking; the next sound opens it
// again and plays whole (the disk driver starts its file afresh with each opening), and a
// channel stopped meanwhile plays nothing.
TEST_F(SharedDeviceOnDisk, ASoundAfterTheDeviceRestedPlaysWhole)
{
    SdlMixerBackend player([](const QString &, int) { return tone(1); });
    PcmChannel speech;
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(speech.isReady());
    waitWhile([] { return MixerDevice::isAwake(); });
    ASSERT_FALSE(MixerDevice::isAwake());
    const QString alias = QStringLiteral("unarioS1");
    ASSERT_TRUE(player.open(alias, m_anyFile));
    ASSERT_TRUE(speech.play([] { return tone(2); }));
    speech.stop();
    ASSERT_TRUE(player.play(alias));
    EXPECT_TRUE(player.isPlaying(alias));
    waitWhile([&] { return player.isPlaying(alias); });
    EXPECT_TRUE(MixerDevice::isAwake());
    // The player's second of tone, without the speech's two.
    const qint64 loud = loudFrames();
    EXPECT_GT(loud, 35000);
    EXPECT_LT(loud, 50000);
    waitWhile([] { return MixerDevice::isAwake(); });
    EXPECT_FALSE(MixerDevice::isAwake());
}

// The disk driver opens its output file with the device; a pipe nobody reads yet holds the
// sound player's open back, as a slow sound system does. The speech channel must be made
// without waiting for it, and play once the device is there.
TEST_F(SharedDeviceOnDisk, TheSpeechChannelIsMadeWhileThePlayersDeviceIsStillOpening)
{
    const QString pipe = m_dir.filePath(QStringLiteral("device"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(pipe));
    std::promise<void> made;
    bool madeBeforeTheDeviceOpened = false;
    std::thread reader([&] {
        // Long enough for any machine; a channel that waited for the device in its constructor
        // would otherwise wait here for ever.
        madeBeforeTheDeviceOpened = made.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_RDONLY);
        char buffer[65536];
        while (fd >= 0 && ::read(fd, buffer, sizeof buffer) > 0) {
        }
        if (fd >= 0)
            ::close(fd);
    });
    {
        SdlMixerBackend player;
        PcmChannel speech;
        made.set_value();
        EXPECT_TRUE(speech.play([] { return tone(0.2); }));
        EXPECT_TRUE(player.isReady());
    }
    reader.join();
    EXPECT_TRUE(madeBeforeTheDeviceOpened);
}

} // namespace
