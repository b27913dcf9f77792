#include "sound/memory_pcm_source.h"
#include "sound/resting_device.h"
#include "sound/streamed_sound.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = RestingDevice::Clock;

bool waitFor(const std::function<bool()> &done)
{
    for (int i = 0; i < 2000 && !done(); ++i)
        QThread::msleep(5);
    return done();
}

// Holds whoever passes it until released; never longer than a few seconds, so a test that
// waits on the wrong side fails rather than hangs.
class Gate
{
public:
    void hold()
    {
        const std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void release()
    {
        const std::lock_guard lock(m_mutex);
        m_held = false;
        m_wake.notify_all();
    }
    void pass()
    {
        std::unique_lock lock(m_mutex);
        m_waiting = true;
        m_wake.wait_for(lock, 5s, [this] { return !m_held; });
        m_waiting = false;
    }
    bool isHolding() const
    {
        const std::lock_guard lock(m_mutex);
        return m_waiting;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_held = false;
    bool m_waiting = false;
};

// A device that opens and closes when told to, and sounds while `sounding` says so.
class FakeDevice : public RestingDevice::Driver
{
public:
    bool open() override
    {
        openGate.pass();
        ++opens;
        isOpen = opensSucceed.load();
        return isOpen;
    }
    void haltAll() override { ++halts; }
    void close() override
    {
        closeGate.pass();
        isOpen = false;
        ++closes;
    }
    Clock::time_point lastSounded() const override { return sounding ? Clock::now() : Clock::time_point(); }

    Gate openGate;
    Gate closeGate;
    std::atomic_int opens = 0;
    std::atomic_int closes = 0;
    std::atomic_int halts = 0;
    std::atomic_bool isOpen = true;
    std::atomic_bool opensSucceed = true;
    std::atomic_bool sounding = false;
};

constexpr int ToneRate = 22050;

// Never silent, so that where it begins shows.
std::vector<qint16> rampSamples()
{
    std::vector<qint16> samples(ToneRate / 10);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<qint16>(1000 + i % 5000);
    return samples;
}

SDL_AudioSpec monoDevice()
{
    SDL_AudioSpec device{};
    device.freq = ToneRate;
    device.format = AUDIO_S16SYS;
    device.channels = 1;
    return device;
}

class RestingDeviceTest : public ::testing::Test
{
protected:
    void restFirst()
    {
        ASSERT_TRUE(waitFor([&] { return m_fake.closes == 1; }));
        ASSERT_FALSE(m_rest->isOpen());
    }

    FakeDevice m_fake;
    std::optional<RestingDevice> m_rest{std::in_place, m_fake, 300ms};
};

// The caller goes on while the device opens; the sound starts once it is open, from its very
// first sample, none of it mixed away while the device rested.
TEST_F(RestingDeviceTest, APlayAfterRestStartsOnceTheDeviceIsOpenFromItsFirstSample)
{
    restFirst();
    const std::vector<qint16> tone = rampSamples();
    StreamedSound sound(
        QString(), [&](const QString &, int) { return std::make_unique<MemoryPcmSource>(tone, ToneRate, 1); },
        monoDevice());
    std::atomic_bool started = false;
    std::atomic_bool startedOpen = false;
    m_fake.openGate.hold();
    m_rest->start(3, [&] {
        startedOpen = m_fake.isOpen.load();
        started = true;
    });
    EXPECT_FALSE(started);
    EXPECT_TRUE(m_rest->isWaitingToStart(3));
    ASSERT_TRUE(waitFor([&] { return m_fake.openGate.isHolding(); }));
    m_fake.openGate.release();
    ASSERT_TRUE(waitFor([&] { return started.load(); }));
    EXPECT_TRUE(startedOpen);
    EXPECT_FALSE(m_rest->isWaitingToStart(3));
    EXPECT_EQ(m_fake.opens, 1);

    // Silence until the first samples are decoded, then the sound from its beginning.
    std::vector<qint16> mixed;
    for (int i = 0; i < 500 && mixed.size() < tone.size(); ++i) {
        std::vector<qint16> buffer(512);
        sound.mix(reinterpret_cast<Uint8 *>(buffer.data()), static_cast<int>(buffer.size() * sizeof(qint16)));
        const auto first = mixed.empty() ? std::find_if(buffer.begin(), buffer.end(), [](qint16 s) { return s != 0; })
                                         : buffer.begin();
        mixed.insert(mixed.end(), first, buffer.end());
        QThread::msleep(2);
    }
    ASSERT_GE(mixed.size(), 1024u);
    EXPECT_TRUE(std::equal(tone.begin(), tone.begin() + 1024, mixed.begin()));
}

// Steps a twentieth of a second apart keep the device open; the linger after the last closes it,
// and it stays closed with nothing to play; a sound that lasts keeps it open however long.
TEST_F(RestingDeviceTest, ABurstOfPlaysKeepsTheDeviceOpenAndTheLingerAfterTheLastClosesIt)
{
    Clock::time_point lastStart;
    for (int i = 0; i < 12; ++i) {
        lastStart = Clock::now();
        m_rest->start(1, [] {});
        QThread::msleep(50);
    }
    EXPECT_EQ(m_fake.closes, 0);
    EXPECT_TRUE(m_rest->isOpen());
    ASSERT_TRUE(waitFor([&] { return m_fake.closes == 1; }));
    EXPECT_GE(Clock::now() - lastStart, 300ms);
    EXPECT_EQ(m_fake.halts, 1);
    QThread::msleep(900);
    EXPECT_EQ(m_fake.opens, 0);
    EXPECT_EQ(m_fake.closes, 1);

    m_fake.sounding = true;
    m_rest->start(1, [] {});
    ASSERT_TRUE(waitFor([&] { return m_fake.opens == 1; }));
    QThread::msleep(900);
    EXPECT_EQ(m_fake.closes, 1);
    m_fake.sounding = false;
    EXPECT_TRUE(waitFor([&] { return m_fake.closes == 2; }));
}

// A channel closed while the device opens takes its start back: it never plays, and the device
// rests again. Going while the device opens waits for it and closes it.
TEST_F(RestingDeviceTest, AStartTakenBackWhileTheDeviceOpensNeverRuns)
{
    restFirst();
    bool ran = false;
    bool halted = false;
    m_fake.openGate.hold();
    m_rest->start(2, [&] { ran = true; });
    ASSERT_TRUE(waitFor([&] { return m_fake.openGate.isHolding(); }));
    m_rest->halt(2, [&] { halted = true; });
    EXPECT_FALSE(m_rest->isWaitingToStart(2));
    m_fake.openGate.release();
    ASSERT_TRUE(waitFor([&] { return m_fake.closes == 2; }));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(halted);

    m_fake.openGate.hold();
    m_rest->start(2, [&] { ran = true; });
    ASSERT_TRUE(waitFor([&] { return m_fake.openGate.isHolding(); }));
    auto gone = std::async(std::launch::async, [&] { m_rest.reset(); });
    m_fake.openGate.release();
    gone.get();
    EXPECT_EQ(m_fake.opens, 2);
    EXPECT_EQ(m_fake.closes, 3);
    EXPECT_FALSE(m_fake.isOpen);
}

// A play that comes while the device closes waits for the close and opens it again.
TEST_F(RestingDeviceTest, APlayWhileTheDeviceClosesOpensItAgain)
{
    m_fake.closeGate.hold();
    ASSERT_TRUE(waitFor([&] { return m_fake.closeGate.isHolding(); }));
    std::atomic_bool startedOpen = false;
    m_rest->start(1, [&] { startedOpen = m_fake.isOpen.load(); });
    EXPECT_TRUE(m_rest->isWaitingToStart(1));
    m_fake.closeGate.release();
    ASSERT_TRUE(waitFor([&] { return m_fake.opens == 1; }));
    EXPECT_TRUE(waitFor([&] { return startedOpen.load(); }));
}

// Without a device the plays are dropped, not kept for ever; the next play tries again.
TEST_F(RestingDeviceTest, ADeviceThatDoesNotOpenDropsThePlaysAndTriesAgainWithTheNext)
{
    restFirst();
    m_fake.opensSucceed = false;
    bool first = false;
    m_rest->start(1, [&] { first = true; });
    ASSERT_TRUE(waitFor([&] { return m_fake.opens == 1 && !m_rest->isWaitingToStart(1); }));
    EXPECT_FALSE(m_rest->isOpen());
    m_fake.opensSucceed = true;
    std::atomic_bool second = false;
    m_rest->start(1, [&] { second = true; });
    ASSERT_TRUE(waitFor([&] { return second.load(); }));
    EXPECT_FALSE(first);
    EXPECT_EQ(m_fake.opens, 2);
}

} // namespace
