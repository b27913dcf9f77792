#pragma once

#include <QByteArray>

#include <SDL_audio.h>

#include <memory>
#include <vector>

struct Mix_Chunk;

// One user's share of the process's audio device, with SDL_mixer open on it. The first user
// opens the device, the others join it in its own format (SDL_mixer closes the device under
// its users for a different one) and the last to go closes it. Channels are made here, so no
// two users ever mix on the same one.
class MixerDevice
{
public:
    // On driver (SDL's choice when empty), else on SDL's silent driver; null when neither
    // opens. Waits while another thread opens or closes the device.
    static std::unique_ptr<MixerDevice> open(const QByteArray &driver);
    ~MixerDevice();
    MixerDevice(const MixerDevice &) = delete;
    MixerDevice &operator=(const MixerDevice &) = delete;

    // What every sound on the device is converted to; it holds while any user does.
    const SDL_AudioSpec &format() const { return m_format; }
    // A channel of the caller's own, past every channel handed out so far.
    int addChannel();
    bool isPlaying(int channel) const;
    // Silence in the device's format, which a channel plays in a loop while its effect mixes
    // the real sound in; the user's own, freed with its share.
    Mix_Chunk *silentChunk() const { return m_silentChunk; }
    // Open on SDL's silent driver though another was asked for: nothing is heard.
    bool withoutSoundDevice() const { return m_withoutSoundDevice; }

private:
    MixerDevice(const SDL_AudioSpec &format, std::vector<unsigned char> silence,
                Mix_Chunk *silentChunk, bool withoutSoundDevice);

    const SDL_AudioSpec m_format;
    // The chunk plays these bytes without a copy of its own.
    const std::vector<unsigned char> m_silence;
    Mix_Chunk *const m_silentChunk;
    const bool m_withoutSoundDevice;
};
