#pragma once

#include <QByteArray>

#include <SDL_audio.h>
#include <SDL_mixer.h>

#include <functional>
#include <memory>
#include <vector>

struct SharedMixerDevice;

// One user's share of the process's audio device, with SDL_mixer open on it. The first user
// opens the device, the others join it in its own format (SDL_mixer closes the device under
// its users for a different one), and the device goes when its last user does. Between sounds
// it rests (see RestingDevice), so channels are started and halted through the share, which
// knows whether the device is open. Channels are made here, so no two users ever mix on the
// same one.
class MixerDevice
{
public:
    // On driver (SDL's choice when empty), else on SDL's silent driver; null when neither
    // opens. Waits while another thread opens the device for its first user.
    static std::unique_ptr<MixerDevice> open(const QByteArray &driver);
    ~MixerDevice();
    MixerDevice(const MixerDevice &) = delete;
    MixerDevice &operator=(const MixerDevice &) = delete;

    // What every sound on the device is converted to; it holds while any user does.
    const SDL_AudioSpec &format() const { return m_format; }
    // A channel of the caller's own, past every channel handed out so far.
    int addChannel();
    // Runs play with the device open and the channel there, now or once the device has
    // opened again; never waits for the device.
    void start(int channel, std::function<void()> play);
    // Halts the channel, or takes back its start while the device opens.
    void halt(int channel);
    // Playing, or to play once the device has opened.
    bool isPlaying(int channel) const;
    // Silence in the device's format, which a channel plays in a loop while its effect mixes
    // the real sound in; the user's own.
    Mix_Chunk *silentChunk() { return &m_silentChunk; }
    // Open on SDL's silent driver though another was asked for: nothing is heard.
    bool withoutSoundDevice() const { return m_withoutSoundDevice; }
    // Whether the device is open now rather than resting.
    static bool isAwake();
    // From the audio thread: the mix still holds sound, so the device stays open.
    static void noteSounding();

private:
    MixerDevice(SharedMixerDevice &shared, const QByteArray &askedDriver);

    SharedMixerDevice &m_shared;
    const SDL_AudioSpec m_format;
    // The chunk plays these bytes without a copy of its own.
    std::vector<unsigned char> m_silence;
    Mix_Chunk m_silentChunk{};
    const bool m_withoutSoundDevice;
};
