/*
 * Plays sounds into a SoundMix instead of a device. open() ties an alias to a path, play() adds
 * the decoded sound at the current recording time and remembers its id, and stop() uses that id to
 * cut it. Commands return 0 for success and 1 for failure.
 */
#include "recorder/sound_cue_recorder.h"

#include "sound/pcm_source.h"

#include <array>

SoundCueRecorder::SoundCueRecorder(SoundMix &mix, std::function<qint64()> now)
    : m_mix(mix)
    , m_now(std::move(now))
{
}

int SoundCueRecorder::open(const QString &path, DeviceType, const QString &alias)
{
    // Decoding here already lets a file that cannot be decoded fail at open, and play() then finds
    // it in the cache.
    if (decoded(path).rate == 0)
        return 1;
    m_openPaths.insert(alias, path);
    return 0;
}

int SoundCueRecorder::play(const QString &alias, Wait)
{
    const auto path = m_openPaths.constFind(alias);
    if (path == m_openPaths.cend())
        return 1;
    stop(alias);
    const Decoded &sound = decoded(*path);
    const int id = m_mix.add(sound.frames, sound.rate, sound.channels, SoundMix::sampleAt(m_now()));
    // 96000 samples at 48000 a second give 2000000 microseconds.
    m_lastLength = m_mix.length(id) * 1'000'000 / SoundMix::Rate;
    m_playing.insert(alias, id);
    return 0;
}

int SoundCueRecorder::stop(const QString &alias)
{
    // An alias that is not playing is no error.
    if (const auto playing = m_playing.constFind(alias); playing != m_playing.cend())
        m_mix.cut(*playing, SoundMix::sampleAt(m_now()));
    m_playing.remove(alias);
    return 0;
}

int SoundCueRecorder::close(const QString &alias)
{
    stop(alias);
    m_openPaths.remove(alias);
    return 0;
}

const SoundCueRecorder::Decoded &SoundCueRecorder::decoded(const QString &path)
{
    if (const auto found = m_decoded.constFind(path); found != m_decoded.cend())
        return *found;
    // A file that cannot be opened is cached too, with rate 0, so it is not tried again.
    Decoded sound;
    if (const std::unique_ptr<PcmSource> source = PcmSource::openFile(path, SoundMix::Rate)) {
        sound.rate = source->sampleRate();
        sound.channels = source->channels();
        std::array<qint16, 8192> chunk{};
        // Samples are shared among the channels: 8192 hold 4096 stereo frames. The lower limit of
        // 1 avoids dividing by zero.
        const int framesPerChunk = static_cast<int>(chunk.size()) / std::max(sound.channels, 1);
        while (const int read = source->read(chunk.data(), framesPerChunk))
            sound.frames.insert(sound.frames.end(), chunk.begin(), chunk.begin() + read * sound.channels);
    }
    return *m_decoded.insert(path, std::move(sound));
}
