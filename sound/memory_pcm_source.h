/*
 * Owns its samples and serves them as a PcmSource, so reading needs no file or decoder.
 */
#pragma once

#include "sound/pcm_source.h"

#include <vector>

// Samples already in memory, such as synthesized speech.
class MemoryPcmSource : public PcmSource
{
public:
    MemoryPcmSource(std::vector<qint16> samples, int sampleRate, int channels);

    int sampleRate() const override { return m_sampleRate; }
    int channels() const override { return m_channels; }
    int read(qint16 *frames, int count) override;
    bool rewind() override;

private:
    std::vector<qint16> m_samples;
    int m_sampleRate;
    int m_channels;
    // Counts samples rather than frames: after three stereo frames it is 6.
    std::size_t m_next = 0;
};
