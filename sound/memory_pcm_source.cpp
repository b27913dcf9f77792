/*
 * Hands out samples from a vector in whole frames, moving m_next forward until too few remain.
 */
#include "sound/memory_pcm_source.h"

#include <algorithm>
#include <cstring>

MemoryPcmSource::MemoryPcmSource(std::vector<qint16> samples, int sampleRate, int channels)
    : m_samples(std::move(samples))
    , m_sampleRate(sampleRate)
    , m_channels(channels)
{
}

int MemoryPcmSource::read(qint16 *frames, int count)
{
    const auto channels = static_cast<std::size_t>(m_channels);
    // Seven stereo samples give at most three frames. m_next never passes the size, so the
    // unsigned subtraction cannot wrap.
    const std::size_t wanted = std::min(static_cast<std::size_t>(count), (m_samples.size() - m_next) / channels);
    std::memcpy(frames, m_samples.data() + m_next, wanted * channels * sizeof(qint16));
    m_next += wanted * channels;
    return static_cast<int>(wanted);
}

bool MemoryPcmSource::rewind()
{
    m_next = 0;
    return true;
}
