/*
 * Decodes a sound on its own thread into a ring buffer in the device's format, from which mix()
 * takes bytes as the device needs them. One mutex guards the ring, the pass number and the flags;
 * the decoder lets it go while it reads and converts, so mix() does not wait for that work. Mixing
 * wakes the decoder to refill the space, rewind() starts a new pass, and cancel() ends the thread,
 * which otherwise stays asleep after the last frame, ready for another pass.
 */
#include "sound/streamed_sound.h"

#include <algorithm>
#include <cstring>

namespace {

// Frames decoded at a time: a few milliseconds of work, so cancelling is quick.
constexpr int PieceFrames = 2048;

int frameBytes(const SDL_AudioSpec &spec)
{
    return SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
}

} // namespace

// The ring holds half a second: at 44100 Hz in 16-bit stereo, 22050 frames of 4 bytes, or 88200
// bytes. The thread copies path and opener, as the references may not outlive the constructor.
StreamedSound::StreamedSound(const QString &path, const Opener &opener, const SDL_AudioSpec &device)
    : m_device(device)
    , m_buffer(static_cast<std::size_t>(device.freq / 2 * frameBytes(device)))
    , m_thread([this, path, opener] { decode(path, opener); })
{
}

StreamedSound::~StreamedSound()
{
    cancel();
    m_thread.join();
}

void StreamedSound::rewind()
{
    const std::lock_guard lock(m_mutex);
    // Nothing has been taken yet, so the ring still begins at the first frame and what is already
    // decoded can be kept.
    if (m_mixed == 0)
        return;
    ++m_pass;
    m_start = m_buffered = m_mixed = 0;
    m_decodedAll = false;
    m_wake.notify_one();
}

bool StreamedSound::mix(Uint8 *stream, int length)
{
    const std::lock_guard lock(m_mutex);
    auto wanted = static_cast<std::size_t>(length);
    std::size_t copied = 0;
    while (copied < wanted && m_buffered > 0) {
        // A run stops at the ring's end: with 100 bytes, a start of 90 and 20 wanted, 10 come from
        // the end and 10 from the front.
        const std::size_t run = std::min({wanted - copied, m_buffered, m_buffer.size() - m_start});
        std::memcpy(stream + copied, m_buffer.data() + m_start, run);
        m_start = (m_start + run) % m_buffer.size();
        m_buffered -= run;
        copied += run;
    }
    std::memset(stream + copied, m_device.silence, wanted - copied);
    m_mixed += copied;
    if (copied > 0)
        m_wake.notify_one();
    // An empty ring before decoding is done is only a delay, filled with silence; false means the
    // sound is over.
    return copied > 0 || !m_decodedAll || m_buffered > 0;
}

bool StreamedSound::hasEnded() const
{
    const std::lock_guard lock(m_mutex);
    return m_decodedAll && m_buffered == 0;
}

void StreamedSound::cancel()
{
    const std::lock_guard lock(m_mutex);
    m_cancelled = true;
    m_wake.notify_one();
}

bool StreamedSound::hasFinishedDecoding() const
{
    const std::lock_guard lock(m_mutex);
    return m_threadDone;
}

// Needs the lock held and no more bytes than there is room for, as nothing here stops it from
// overwriting unplayed sound.
void StreamedSound::append(const Uint8 *bytes, std::size_t length)
{
    std::size_t end = (m_start + m_buffered) % m_buffer.size();
    for (std::size_t copied = 0; copied < length;) {
        const std::size_t run = std::min(length - copied, m_buffer.size() - end);
        std::memcpy(m_buffer.data() + end, bytes + copied, run);
        end = (end + run) % m_buffer.size();
        copied += run;
    }
    m_buffered += length;
}

void StreamedSound::decode(const QString &path, const Opener &opener)
{
    // Opened without the lock, as this may be slow; with a null source the loop is skipped and the
    // sound counts as ended.
    const std::unique_ptr<PcmSource> source = opener(path, m_device.freq);
    SDL_AudioStream *converter = source
        ? SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(source->channels()), source->sampleRate(),
                             m_device.format, m_device.channels, m_device.freq)
        : nullptr;
    std::unique_lock lock(m_mutex);
    if (converter) {
        std::vector<qint16> pcm(static_cast<std::size_t>(PieceFrames * source->channels()));
        std::vector<Uint8> converted;
        const int frame = frameBytes(m_device);
        const int pieceBytes = PieceFrames * static_cast<int>(sizeof(qint16)) * source->channels();
        int pass = m_pass;
        bool sourceAtEnd = false;
        while (true) {
            m_wake.wait(lock, [&] { return m_cancelled || pass != m_pass || (!m_decodedAll && room() >= static_cast<std::size_t>(frame)); });
            if (m_cancelled)
                break;
            if (pass != m_pass) {
                pass = m_pass;
                lock.unlock();
                SDL_AudioStreamClear(converter);
                // A source that cannot start again is treated as at its end, so the new pass ends
                // at once.
                sourceAtEnd = !source->rewind();
                lock.lock();
                continue;
            }
            // Rounded down to whole frames, so that channels stay aligned: 4099 bytes of room with
            // 4-byte frames gives 4096.
            const auto wanted = static_cast<int>(room()) / frame * frame;
            lock.unlock();
            if (!sourceAtEnd && SDL_AudioStreamAvailable(converter) < wanted) {
                const int frames = source->read(pcm.data(), PieceFrames);
                if (frames > 0) {
                    SDL_AudioStreamPut(converter, pcm.data(), pieceBytes / PieceFrames * frames);
                } else {
                    sourceAtEnd = true;
                    // Brings out the samples the converter holds back while it expects more input;
                    // without it the sound's tail would be lost.
                    SDL_AudioStreamFlush(converter);
                }
            }
            converted.resize(static_cast<std::size_t>(std::min(SDL_AudioStreamAvailable(converter), wanted)));
            const int got = SDL_AudioStreamGet(converter, converted.data(), static_cast<int>(converted.size()));
            const bool drained = sourceAtEnd && SDL_AudioStreamAvailable(converter) == 0;
            lock.lock();
            // A rewind came while the lock was free, so these bytes belong to the old pass and
            // must neither enter the ring nor mark the new one as decoded.
            if (pass != m_pass)
                continue;
            if (got > 0)
                append(converted.data(), static_cast<std::size_t>(got));
            m_decodedAll = drained;
        }
        lock.unlock();
        SDL_FreeAudioStream(converter);
        lock.lock();
    }
    m_decodedAll = true;
    // Lets the owner drop the sound without a noticeable wait in the destructor's join.
    m_threadDone = true;
}
