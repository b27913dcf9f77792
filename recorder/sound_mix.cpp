/*
 * Resamples each sound once when it is added, keeps it by id with its start and end on the
 * timeline, and sums the overlapping ones when take() asks for a stretch. m_taken marks how far
 * the mix has been handed out and only moves forward, so a cut must come before its stretch is
 * taken to be heard.
 */
#include "recorder/sound_mix.h"

#include <algorithm>
#include <limits>

int SoundMix::add(const std::vector<qint16> &frames, int rate, int channels, qint64 startSample)
{
    Sound sound;
    sound.start = std::max(startSample, m_taken);
    if (rate > 0 && channels > 0) {
        const auto sourceFrames = static_cast<qint64>(frames.size()) / channels;
        // One second at 22050 gives 22050 * 48000 / 22050 = 48000 frames.
        const qint64 outFrames = sourceFrames * Rate / rate;
        sound.stereo.resize(static_cast<size_t>(outFrames * Channels));
        const auto at = [&](qint64 frame, int channel) {
            // The last frame has no successor to blend with, so it stands in for its own. A mono
            // sound feeds both output channels in the same way.
            const qint64 clamped = std::min(frame, sourceFrames - 1);
            return double(frames[static_cast<size_t>(clamped * channels + std::min(channel, channels - 1))]);
        };
        for (qint64 out = 0; out < outFrames; ++out) {
            // Exact in integers, so the same sound lands on the same samples everywhere.
            const qint64 scaled = out * rate;
            // At a rate of 24000, output frame 3 gives 72000: source frame 1 with a part of 0.5,
            // halfway between frames 1 and 2.
            const qint64 frame = scaled / Rate;
            const double part = double(scaled % Rate) / Rate;
            for (int channel = 0; channel < Channels; ++channel) {
                const double value = at(frame, channel) * (1 - part) + at(frame + 1, channel) * part;
                sound.stereo[static_cast<size_t>(out * Channels + channel)] = static_cast<qint16>(value);
            }
        }
    }
    sound.end = sound.start + static_cast<qint64>(sound.stereo.size()) / Channels;
    const int id = m_nextId++;
    m_sounds.emplace(id, std::move(sound));
    return id;
}

void SoundMix::cut(int id, qint64 atSample)
{
    // A cut before the start leaves a length of 0, and one past the end changes nothing, so a
    // sound can only get shorter.
    if (const auto found = m_sounds.find(id); found != m_sounds.end())
        found->second.end = std::clamp(atSample, found->second.start, found->second.end);
}

qint64 SoundMix::length(int id) const
{
    const auto found = m_sounds.find(id);
    return found == m_sounds.end() ? 0 : found->second.end - found->second.start;
}

std::vector<qint16> SoundMix::take(qint64 until)
{
    if (until <= m_taken)
        return {};
    // Summed in 32 bits and clipped only at the end, so loud sounds can still cancel out: 30000 +
    // 10000 - 20000 gives 20000, while 40000 alone would become 32767.
    std::vector<qint32> sum(static_cast<size_t>((until - m_taken) * Channels), 0);
    for (auto it = m_sounds.begin(); it != m_sounds.end();) {
        const Sound &sound = it->second;
        const qint64 from = std::max(sound.start, m_taken);
        const qint64 to = std::min(sound.end, until);
        for (qint64 sample = from; sample < to; ++sample) {
            for (int channel = 0; channel < Channels; ++channel)
                sum[static_cast<size_t>((sample - m_taken) * Channels + channel)]
                    += sound.stereo[static_cast<size_t>((sample - sound.start) * Channels + channel)];
        }
        // A sound that ends by until is dropped, after which cut() ignores its id and length()
        // gives 0. One that starts later adds nothing yet and stays.
        it = sound.end <= until ? m_sounds.erase(it) : std::next(it);
    }
    m_taken = until;
    std::vector<qint16> mixed(sum.size());
    std::transform(sum.begin(), sum.end(), mixed.begin(), [](qint32 value) {
        return static_cast<qint16>(
            std::clamp<qint32>(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
    });
    return mixed;
}
