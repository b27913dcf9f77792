#pragma once

#include "sound/audio_backend.h"
#include "sound/pcm_source.h"

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

class MixerDevice;
class StreamedSound;

// Plays on SDL2_mixer: every alias gets a channel of its own, so aliases sound together and a
// new sound on an alias cuts off the old one. Sounds are decoded as they play, off the calling
// thread (see StreamedSound); the channel loops a silent chunk whose samples an effect replaces
// with the sound's. Without an audio device it falls back to SDL's silent driver. The device
// (shared, see MixerDevice) opens on a thread of its own, since a sound system may take a tenth
// of a second to answer; the first command waits for it.
class SdlMixerBackend : public AudioBackend
{
public:
    using Opener = std::function<std::unique_ptr<PcmSource>(const QString &path, int outputRate)>;

    explicit SdlMixerBackend(Opener opener = &PcmSource::openFile);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend &) = delete;
    SdlMixerBackend &operator=(const SdlMixerBackend &) = delete;

    bool isReady() const { return m_ready.get(); }
    // Whether the device is open (or could not be), without waiting for it.
    bool hasOpened() const;
    // Waits for the device, as isReady does.
    bool hasSoundDevice() const;

    bool open(const QString &alias, const QString &path) override;
    bool play(const QString &alias) override;
    void stop(const QString &alias) override;
    void close(const QString &alias) override;
    bool isOpen(const QString &alias) const override;
    bool isPlaying(const QString &alias) const override;
    std::optional<bool> soundDeviceFound() const override;

private:
    struct Channel
    {
        int number = -1;
        std::unique_ptr<StreamedSound> sound;
    };

    Channel &channelFor(const QString &alias);
    void forgetFinishedSounds();

    Opener m_opener;
    // Set by the thread that opens the device.
    std::unique_ptr<MixerDevice> m_device;
    std::shared_future<bool> m_ready;
    std::map<QString, Channel> m_channels;
    // Closed sounds whose decoding thread has yet to stop; nobody waits for it.
    std::vector<std::unique_ptr<StreamedSound>> m_closing;
};
