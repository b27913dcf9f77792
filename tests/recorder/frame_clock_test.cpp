/*
 * Checks FrameClock's conversions between frame numbers and microseconds in both directions, and
 * its count of frames for a length. Frame times are rounded down, and the frame found for an event
 * must be the earliest that does not start before it.
 */
#include "recorder/frame_clock.h"

#include <gtest/gtest.h>

namespace {

struct FrameCase
{
    int fps;
    qint64 frame;
    qint64 time; // microseconds
};

class FrameTimes : public testing::TestWithParam<FrameCase>
{
};

TEST_P(FrameTimes, FrameStartsAtItsTimeRoundedDown)
{
    const FrameCase c = GetParam();
    EXPECT_EQ(FrameClock(c.fps).frameTime(c.frame), c.time);
}

// At 30 frames a second, frame 1 is due at 33333.3 and starts at 33333. Frame 3 starts at exactly
// 100000, not at three times 33333.
INSTANTIATE_TEST_SUITE_P(Rates, FrameTimes,
                         testing::Values(FrameCase{30, 0, 0}, FrameCase{30, 1, 33333}, FrameCase{30, 3, 100000},
                                         // Ten minutes on: no drift from adding up rounded frames.
                                         FrameCase{30, 18000, 600'000'000}, FrameCase{24, 1, 41666},
                                         FrameCase{60, 7, 116666}, FrameCase{120, 1, 8333}));

struct EventCase
{
    int fps;
    qint64 eventTime; // microseconds
    qint64 firstFrame;
};

class EventFrames : public testing::TestWithParam<EventCase>
{
};

// The first frame of a step shows it: the frame at or after the event.
TEST_P(EventFrames, FirstFrameShowingAnEvent)
{
    const EventCase c = GetParam();
    const FrameClock clock(c.fps);
    const qint64 frame = clock.firstFrameAt(c.eventTime);
    EXPECT_EQ(frame, c.firstFrame);
    EXPECT_GE(clock.frameTime(frame), c.eventTime);
    // Together with the check above, this proves the frame is the earliest one possible. Frame 0
    // has none before it.
    if (frame > 0) {
        EXPECT_LT(clock.frameTime(frame - 1), c.eventTime);
    }
}

// Frame 1 starts at 33333, so an event at that time is shown by it, while one at 33334 has to wait
// for frame 2.
INSTANTIATE_TEST_SUITE_P(Rates, EventFrames,
                         testing::Values(EventCase{30, 0, 0}, EventCase{30, 1, 1}, EventCase{30, 33333, 1},
                                         EventCase{30, 33334, 2}, EventCase{30, 90'000'000, 2700},
                                         EventCase{30, 90'000'001, 2701}, EventCase{25, 40000, 1}));

// A frame counts if it starts before the length ends. Frame 30 starts at 1'000'000 exactly, so one
// second needs 30 frames, and a microsecond more needs 31.
TEST(FrameClock, CountCoversTheLengthAndNoMore)
{
    EXPECT_EQ(FrameClock(30).frameCount(1'000'000), 30);
    EXPECT_EQ(FrameClock(30).frameCount(1'000'001), 31);
    EXPECT_EQ(FrameClock(30).frameCount(0), 0);
}

} // namespace
