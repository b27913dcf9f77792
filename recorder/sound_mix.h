#pragma once

#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

// Sounds placed on a timeline and mixed into 16-bit stereo at one rate, a stretch at a time, so
// that only the sounds still playing stay in memory. A sound is given at its own rate and channel
// count and resampled linearly; one that starts where the mix was already taken is placed at the
// first sample left.
class SoundMix {
public:
    static constexpr int Rate = 48000;
    static constexpr int Channels = 2;

    // The sample of the mix at a time in microseconds.
    static qint64 sampleAt(qint64 microseconds) { return microseconds * Rate / 1'000'000; }

    // Interleaved frames; returns the sound's id for cut.
    int add(const std::vector<qint16> &frames, int rate, int channels, qint64 startSample);
    // The sound falls silent from this sample on, as a channel stops it.
    void cut(int id, qint64 atSample);
    // The length of a sound once resampled, in samples of the mix.
    qint64 length(int id) const;
    // The mix from the last sample taken up to until (exclusive), clipped, interleaved stereo.
    std::vector<qint16> take(qint64 until);
    qint64 taken() const { return m_taken; }

private:
    struct Sound {
        std::vector<qint16> stereo; // at Rate
        qint64 start = 0;
        qint64 end = 0; // exclusive
    };

    std::map<int, Sound> m_sounds;
    int m_nextId = 1;
    qint64 m_taken = 0;
};
