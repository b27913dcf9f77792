/*
 * Drives a StripEngine through a FakeScrollClock and checks where the name picture stands after
 * exact amounts of time, then checks FrameTimerClock against real time. A test sets a name,
 * advances the fake clock and reads top(). A picture taller than the frame starts at its lower
 * edge, pauses for 1500 ms by default, and then rises in steps of 500 us, speed/200 pixel a step.
 * A tick returns how long nothing will move, which tells the real clock how long it may sleep.
 */
#include "fake_scroll_clock.h"

#include "controls/frame_timer_clock.h"
#include "controls/strip_engine.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A two-byte character fills a 32-pixel cell, so seven cells give 224 and eight give 256, both
// more than the 192-pixel frame.
const QString SevenCells = u"東西南北中央駅"_s;    // 224 px high
const QString EightCells = u"東西南北中央駅前"_s; // 256 px high

class StripScrollTest : public ::testing::Test
{
protected:
    StripScrollTest()
    {
        auto clock = std::make_unique<FakeScrollClock>();
        // The address must be taken before the move below, which empties the unique_ptr;
        // afterwards the engine owns the clock, and m_clock is valid only while m_strip lives.
        m_clock = clock.get();
        m_strip = std::make_unique<StripEngine>(std::move(clock));
    }

    int top() const { return m_strip->namePictureTop(); }

    FakeScrollClock *m_clock;
    std::unique_ptr<StripEngine> m_strip;
};

TEST_F(StripScrollTest, ALongNameWaitsBelowTheFrameThenRisesFiftyPixelsASecond)
{
    m_strip->showName(SevenCells);
    ASSERT_TRUE(m_strip->isScrolling());
    EXPECT_TRUE(m_clock->running());
    EXPECT_EQ(m_strip->namePicture().height(), 224);
    EXPECT_EQ(top(), 192);

    m_clock->advanceInFrames(1499ms);
    EXPECT_EQ(top(), 192) << "still pausing";
    // 1 ms ends the pause, and the next 1000 ms are 2000 steps of 5/200 pixel, 50 pixels: 192 - 50
    // = 142.
    m_clock->advanceInFrames(1ms + 1000ms);
    EXPECT_EQ(top(), 142);
    m_clock->advanceInFrames(2000ms);
    EXPECT_EQ(top(), 42);
}

TEST_F(StripScrollTest, AHoldStopsTheNameWhereItIsAndItGoesOnFromThere)
{
    m_strip->showName(SevenCells);
    m_clock->advanceInFrames(2500ms);
    ASSERT_EQ(top(), 142);
    // Holds are counted: two holds need two resumes before the clock runs again, and the position
    // is kept, so one more second leads from 142 to 92.
    m_strip->holdScroll();
    m_strip->holdScroll();
    EXPECT_FALSE(m_clock->running());
    m_strip->resumeScroll();
    EXPECT_FALSE(m_clock->running()) << "one hold is left";
    m_strip->resumeScroll();
    m_clock->advanceInFrames(1000ms);
    EXPECT_EQ(top(), 92);

    // A name set while held waits at its start.
    m_strip->holdScroll();
    m_strip->showName(EightCells);
    EXPECT_TRUE(m_strip->isScrolling());
    EXPECT_FALSE(m_clock->running());
    m_strip->resumeScroll();
    m_clock->advanceInFrames(2500ms);
    EXPECT_EQ(top(), 142);
}

TEST_F(StripScrollTest, OneStepIsSpeedOver200PixelAndTwoThousandStepsTakeOneSecond)
{
    m_strip->setSpeed(200);
    m_strip->showName(SevenCells);
    m_clock->advance(1500ms);
    EXPECT_EQ(top(), 192);
    // At speed 200 a step is a whole pixel, but it falls due only after a full 500 us; the later 5
    // ms are ten steps, 191 - 10 = 181.
    m_clock->advance(499us);
    EXPECT_EQ(top(), 192);
    m_clock->advance(1us);
    EXPECT_EQ(top(), 191);
    m_clock->advance(5ms);
    EXPECT_EQ(top(), 181);
}

TEST_F(StripScrollTest, TimeLeftAfterThePauseCountsForTheRise)
{
    m_strip->showName(SevenCells);
    m_clock->advance(2500ms);
    EXPECT_EQ(top(), 142);
}

TEST_F(StripScrollTest, SpeedAndWaitAreReadWhileScrolling)
{
    m_strip->showName(SevenCells);
    m_clock->advance(1500ms);
    // Speed 10 is 100 pixels a second, so 192 - 100 = 92. A speed of 0 set after the pause holds
    // the picture there.
    m_strip->setSpeed(10);
    m_clock->advance(1000ms);
    EXPECT_EQ(top(), 92);
    m_strip->setSpeed(0);
    m_clock->advance(1000ms);
    EXPECT_EQ(top(), 92);
}

TEST_F(StripScrollTest, TheNameRestartsBelowTheFrameOnceItIsOneFrameHeightAboveTheWindow)
{
    m_strip->setSpeed(200); // one pixel a step
    m_strip->setScrollStartWait(1000);
    m_strip->showName(SevenCells);
    m_clock->advance(1000ms);
    // From 192 to -416, where top + 224 is -192: 608 steps.
    m_clock->advance(607 * 500us);
    EXPECT_EQ(top(), -415);
    // The wait for the next pass is read at the restart, so 300 set one step earlier already
    // applies, not the 1000 of the first pass.
    m_strip->setScrollStartWait(300);
    m_clock->advance(500us);
    EXPECT_EQ(top(), 192) << "back below the frame";

    m_clock->advance(300ms);
    EXPECT_EQ(top(), 192) << "the new pass pauses with the wait of its time";
    m_clock->advance(500us);
    EXPECT_EQ(top(), 191);
    m_clock->advance(99500us);
    EXPECT_EQ(top(), -8);
}

TEST_F(StripScrollTest, TheRestartFollowsAnAppearanceThatResizedTheFrame)
{
    m_strip->setAppearance(0); // frame 185 px high
    m_strip->setSpeed(200);
    m_strip->setScrollStartWait(0);
    m_strip->showName(SevenCells);
    EXPECT_EQ(top(), 185);
    // From 185 to -409, where top + 224 is -185: 594 steps.
    m_clock->advance(593 * 500us);
    EXPECT_EQ(top(), -408);
    m_clock->advance(500us);
    EXPECT_EQ(top(), 185);
}

TEST_F(StripScrollTest, SpeedZeroBecomesOneWhenTheScrollStarts)
{
    m_strip->setSpeed(0);
    // The spy is attached after setSpeed(0), so the one change it counts is the engine's own, from
    // 0 to 1 at the end of the pause.
    QSignalSpy changed(m_strip.get(), &StripEngine::propertyChanged);
    m_strip->showName(SevenCells);
    m_clock->advance(1000ms);
    EXPECT_EQ(m_strip->speed(), 0) << "not during the pause";
    m_clock->advance(500ms);
    EXPECT_EQ(m_strip->speed(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front().front().toString(), u"Speed"_s);
    m_clock->advance(1000ms);
    EXPECT_EQ(top(), 182);
}

TEST_F(StripScrollTest, ANewLongNameTakesOverAndStartsFromBelowTheFrame)
{
    m_strip->showName(SevenCells);
    m_clock->advance(2500ms);
    ASSERT_EQ(top(), 142);

    m_strip->showName(EightCells);
    EXPECT_EQ(top(), 192);
    EXPECT_EQ(m_strip->namePicture().height(), 256);
    m_clock->advance(1499ms);
    EXPECT_EQ(top(), 192) << "the old scroll moves nothing";
    m_clock->advance(1001ms);
    EXPECT_EQ(top(), 142);
}

TEST_F(StripScrollTest, AShortNameEndsTheScrollAndStandsAtTheTop)
{
    m_strip->showName(SevenCells);
    m_clock->advance(2500ms);
    m_strip->showName(u"駅前"_s);
    EXPECT_FALSE(m_strip->isScrolling());
    EXPECT_FALSE(m_clock->running());
    EXPECT_EQ(top(), 0);
    EXPECT_EQ(m_strip->namePicture().height(), 192);
}

TEST_F(StripScrollTest, TheEmptyNameEndsTheScrollOfTheClearedStrip)
{
    m_strip->showName(SevenCells);
    m_clock->advance(2500ms);
    m_strip->showName(QString());
    EXPECT_FALSE(m_strip->isScrolling());
    EXPECT_FALSE(m_clock->running());
    EXPECT_EQ(top(), 0);
}

TEST_F(StripScrollTest, SixCellsFillTheStripWithoutScrolling)
{
    m_strip->showName(u"東西南北中央"_s);
    EXPECT_FALSE(m_strip->isScrolling());
    EXPECT_FALSE(m_clock->running());
    EXPECT_EQ(top(), 0);
    m_strip->showName(u"ABCDEFGHIJKLM"_s); // six cells and one byte
    EXPECT_FALSE(m_strip->isScrolling());
}

struct StillCase
{
    const char *name;
    qint16 speed;
    int moves; // the moves watched, the restart below the frame included where it comes
};

void PrintTo(const StillCase &row, std::ostream *out)
{
    *out << row.name;
}

class StripStillTime : public StripScrollTest, public ::testing::WithParamInterface<StillCase>
{
};

TEST_P(StripStillTime, TheStripSaysHowLongItStaysWhereItIs)
{
    const StillCase &row = GetParam();
    m_strip->setSpeed(row.speed);
    m_strip->setScrollStartWait(100);
    m_strip->showName(SevenCells);
    m_clock->advance(40ms);
    // The answer must also span the steps up to the first visible move; at speed 0 it already has
    // to reckon with the 1 that the speed becomes.
    EXPECT_GT(m_clock->stillFor(), 60ms) << "the rest of the pause and the first steps";
    for (int move = 0; move < row.moves; ++move) {
        const int before = top();
        const auto still = m_clock->stillFor();
        ASSERT_GT(still, 0us);
        // One microsecond before the stated time nothing may have moved, and at that time the top
        // must differ, so the answer may be neither too long nor too short.
        m_clock->advance(still - 1us);
        ASSERT_EQ(top(), before) << "move " << move << " came early";
        m_clock->advance(1us);
        ASSERT_NE(top(), before) << "move " << move << " did not come";
    }
}

// A dot takes 200/speed steps: 100 ms at speed 1, 20 ms at 5, and 28.57 steps at 7, so those waits
// cannot all be equal. At speed 200 a pass takes 608 moves, so 700 include the restart.
INSTANTIATE_TEST_SUITE_P(
    Speeds, StripStillTime,
    ::testing::Values(StillCase{"SlowestOneDotIn200Steps", 1, 5},
                      StillCase{"DefaultOneDotIn40Steps", 5, 60},
                      StillCase{"SevenIsNoWholeNumberOfStepsADot", 7, 60},
                      StillCase{"OneDotAStepAndTheRestart", 200, 700},
                      StillCase{"ANegativeSpeedMovesDown", -3, 20},
                      StillCase{"ZeroBecomesOneAfterTheFirstPause", 0, 3}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(StripScrollTest, AtSpeedZeroTheStripLooksOnceASecond)
{
    m_strip->showName(SevenCells);
    m_clock->advance(1600ms);
    m_strip->setSpeed(0);
    EXPECT_EQ(m_clock->stillFor(), 1s);
    const int before = top();
    m_clock->advance(1s);
    EXPECT_EQ(top(), before);
}

TEST_F(StripScrollTest, ANewSpeedOrFrameIsAskedAboutAtOnce)
{
    m_strip->setSpeed(1);
    m_strip->setScrollStartWait(0);
    m_strip->showName(SevenCells);
    m_clock->advance(1ms);
    // At speed 1 a dot takes 100 ms, longer than a frame, so a clock that kept the old answer
    // would notice the new speed late.
    ASSERT_GT(m_clock->stillFor(), 16ms);
    m_strip->setSpeed(200);
    EXPECT_EQ(m_clock->stillFor(), 500us);
    m_strip->setSpeed(1);

    // Three dots short of the end of a pass in this frame; the lower frame's pass has ended.
    m_strip->setSpeed(200);
    m_clock->advance(605 * 500us);
    ASSERT_EQ(top(), -413);
    m_strip->setSpeed(1);
    ASSERT_GT(m_clock->stillFor(), 16ms);
    // In the 185-pixel frame the pass ends at -409, and the top is already at -413, so the next
    // step restarts the name.
    m_strip->setAppearance(0);
    EXPECT_EQ(m_clock->stillFor(), 500us);
}

TEST(FrameTimerClock, TicksWithTheTimeThatPassedUntilStopped)
{
    FrameTimerClock clock;
    std::chrono::microseconds total{0};
    int ticks = 0;
    QElapsedTimer wall;
    wall.start();
    clock.start([&](std::chrono::microseconds elapsed) {
        total += elapsed;
        ++ticks;
        return 0us;
    });
    QTest::qWait(200);
    clock.stop();
    // Wall time starts before the clock and is read after the stop, so the sum of the ticks cannot
    // exceed it.
    const auto waited = std::chrono::microseconds(wall.nsecsElapsed() / 1000);
    EXPECT_GE(ticks, 2);
    EXPECT_GT(total, 0us);
    EXPECT_LE(total, waited);
    const int stoppedAt = ticks;
    QTest::qWait(50);
    EXPECT_EQ(ticks, stoppedAt);
}

// The event loop waits in the system as the program's does; qWait would look every 10 ms.
void runEventLoopFor(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(FrameTimerClock, SleepsAsLongAsTheTickSaysButTicksNoMoreThanOnceAFrame)
{
    FrameTimerClock clock;
    // Each tick with the wait the tick before it asked for.
    std::vector<std::pair<std::chrono::microseconds, std::chrono::microseconds>> ticks;
    std::chrono::microseconds still = 60ms;
    // The first tick comes before any answer exists, so it is measured against one frame interval.
    std::chrono::microseconds asked = FrameTimerClock::FrameInterval;
    clock.start([&](std::chrono::microseconds elapsed) {
        ticks.emplace_back(elapsed, asked);
        asked = still;
        return still;
    });
    runEventLoopFor(250ms);
    const std::size_t slowTicks = ticks.size();
    // The lambda holds still by reference, so later ticks answer 1 us; the bound of 12 ticks shows
    // that the clock keeps to its frame interval all the same.
    still = 1us;
    runEventLoopFor(160ms);
    clock.stop();
    EXPECT_LE(slowTicks, 5u) << "once a frame would be about 15 times";
    EXPECT_GE(ticks.size() - slowTicks, 5u);
    EXPECT_LE(ticks.size() - slowTicks, 12u);
    for (const auto &[elapsed, wait] : ticks)
        EXPECT_GE(elapsed, wait) << "sooner than asked";
}

TEST(FrameTimerClock, TicksNowWithTheTimeSoFarWhenAsked)
{
    FrameTimerClock clock;
    std::vector<std::chrono::microseconds> ticks;
    clock.start([&](std::chrono::microseconds elapsed) {
        ticks.push_back(elapsed);
        return 10s;
    });
    QTest::qWait(50);
    // An earlier tick asked for 10 s; tickNow brings the second at once with the time since the
    // first, so the two add up to the whole 50 ms.
    clock.tickNow();
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_GE(ticks.at(0) + ticks.at(1), 50ms);
    clock.stop();
    clock.tickNow();
    EXPECT_EQ(ticks.size(), 2u) << "nothing while stopped";
}

} // namespace
