#pragma once

#include "sound/pcm_source.h"

#include <QString>

#include <SDL_audio.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// One open sound. A thread of its own opens and decodes it into a buffer of half a second in
// the device's format, from which the audio thread mixes it; so opening never waits for the
// file, and a sound of any length holds no more than that buffer. Until the first samples are
// decoded the sound mixes as silence, then it plays from its beginning.
class StreamedSound
{
public:
    using Opener = std::function<std::unique_ptr<PcmSource>(const QString &path, int outputRate)>;

    StreamedSound(const QString &path, const Opener &opener, const SDL_AudioSpec &device);
    // Waits for the decoding thread, which stops at its next piece.
    ~StreamedSound();
    StreamedSound(const StreamedSound &) = delete;
    StreamedSound &operator=(const StreamedSound &) = delete;

    // Starts the sound again from its beginning, unless nothing of it has been mixed yet.
    void rewind();
    // On the audio thread: the next length bytes of the sound, silence where there are none yet;
    // false once the sound has ended, so that what it mixes is silence only.
    bool mix(Uint8 *stream, int length);
    // Decoded to the end and mixed to the end; also true for a file that cannot be decoded.
    bool hasEnded() const;
    // Asks the decoding thread to finish without waiting for it.
    void cancel();
    bool hasFinishedDecoding() const;

private:
    void decode(const QString &path, const Opener &opener);
    std::size_t room() const { return m_buffer.size() - m_buffered; }
    void append(const Uint8 *bytes, std::size_t length);

    const SDL_AudioSpec m_device;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Uint8> m_buffer;
    std::size_t m_start = 0;
    std::size_t m_buffered = 0;
    std::size_t m_mixed = 0;
    int m_pass = 0;
    bool m_decodedAll = false;
    bool m_cancelled = false;
    bool m_threadDone = false;
    std::thread m_thread;
};
