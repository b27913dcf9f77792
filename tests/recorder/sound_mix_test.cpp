/*
 * Checks SoundMix, which adds sounds of various rates and channel counts into one stereo stream.
 * Sounds are added at a sample position, may be cut by the id that add returns, and come out
 * through take as interleaved left and right values. Positions and lengths count samples per
 * channel, so the output holds twice as many values.
 */
#include "recorder/sound_mix.h"

#include <gtest/gtest.h>

namespace {

// A click: one loud sample, then silence.
std::vector<qint16> click(int length, qint16 value)
{
    std::vector<qint16> samples(static_cast<size_t>(length), 0);
    samples[0] = value;
    return samples;
}

struct PlaceCase
{
    qint64 startMicroseconds;
    qint64 firstSample;
};

class Placement : public testing::TestWithParam<PlaceCase>
{
};

// A sound placed at t lands at sample t × rate, on both channels.
TEST_P(Placement, SoundLandsAtItsTimesSample)
{
    const PlaceCase c = GetParam();
    SoundMix mix;
    mix.add(click(480, 1000), SoundMix::Rate, 1, SoundMix::sampleAt(c.startMicroseconds));
    // Ten samples more than the click's position, to see the silence after it as well as before
    // it.
    const std::vector<qint16> out = mix.take(c.firstSample + 10);
    ASSERT_EQ(out.size(), size_t(c.firstSample + 10) * 2);
    for (qint64 sample = 0; sample < c.firstSample + 10; ++sample) {
        const qint16 expected = sample == c.firstSample ? 1000 : 0;
        EXPECT_EQ(out[size_t(sample) * 2], expected) << sample;
        EXPECT_EQ(out[size_t(sample) * 2 + 1], expected) << sample;
    }
}

// The position is rounded down: at 48000 samples a second, 20 microseconds make 0.96 and land at
// 0, while 21 make 1.008 and land at 1.
INSTANTIATE_TEST_SUITE_P(Times, Placement,
                         testing::Values(PlaceCase{0, 0}, PlaceCase{1'000'000, 48000}, PlaceCase{20, 0},
                                         PlaceCase{21, 1}, PlaceCase{2'500'000, 120000}));

TEST(SoundMix, TwoSoundsAtOnceAddAndClip)
{
    SoundMix mix;
    mix.add(std::vector<qint16>(4, 20000), SoundMix::Rate, 1, 0);
    mix.add(std::vector<qint16>(2, 20000), SoundMix::Rate, 1, 2);
    mix.add(std::vector<qint16>(1, -5), SoundMix::Rate, 1, 0);
    const std::vector<qint16> out = mix.take(5);
    // Sample 0 is 20000 - 5. At samples 2 and 3 the two loud sounds would make 40000, which is
    // held at the largest 16-bit value, 32767, instead of wrapping round to a negative one.
    const std::vector<qint16> expected{19995, 19995, 20000, 20000, 32767, 32767, 32767, 32767, 0, 0};
    EXPECT_EQ(out, expected);
}

TEST(SoundMix, SoundPastTheEndStaysForTheNextTake)
{
    SoundMix mix;
    mix.add({1, 2, 3, 4}, SoundMix::Rate, 1, 2);
    EXPECT_EQ(mix.take(4), (std::vector<qint16>{0, 0, 0, 0, 1, 1, 2, 2}));
    // The argument is the position to take up to, not a number of further samples: 4 were taken
    // already, so 7 gives three more.
    EXPECT_EQ(mix.take(7), (std::vector<qint16>{3, 3, 4, 4, 0, 0}));
    EXPECT_EQ(mix.taken(), 7);
}

TEST(SoundMix, CutSilencesFromItsSample)
{
    SoundMix mix;
    const int id = mix.add(std::vector<qint16>(6, 7), SoundMix::Rate, 1, 0);
    // The sound starts at 0, so sample 2 is the same place in the sound and in the mix.
    mix.cut(id, 2);
    EXPECT_EQ(mix.take(4), (std::vector<qint16>{7, 7, 7, 7, 0, 0, 0, 0}));
}

struct RateCase
{
    int rate;
    int channels;
    int sourceFrames;
    qint64 length;
};

class Rates : public testing::TestWithParam<RateCase>
{
};

// The voice's 22050 Hz mono and a file's 44.1 kHz stereo last as long at the mix's rate.
TEST_P(Rates, ResampledLengthKeepsTheDuration)
{
    const RateCase c = GetParam();
    SoundMix mix;
    // A frame holds one value for each channel, so stereo needs twice as many values as frames.
    const int id = mix.add(std::vector<qint16>(size_t(c.sourceFrames * c.channels), 100), c.rate, c.channels, 0);
    EXPECT_EQ(mix.length(id), c.length);
    const std::vector<qint16> out = mix.take(c.length);
    // A constant sound must stay constant up to both ends, so the resampling may not fade into
    // silence at the edges.
    EXPECT_EQ(out.front(), 100);
    EXPECT_EQ(out.back(), 100);
}

// A single frame at 8000 Hz becomes 48000 / 8000 = 6 samples.
INSTANTIATE_TEST_SUITE_P(Sources, Rates,
                         testing::Values(RateCase{22050, 1, 22050, 48000}, RateCase{44100, 2, 44100, 48000},
                                         RateCase{48000, 2, 10, 10}, RateCase{8000, 1, 1, 6}));

} // namespace
