#pragma once

#include "sound/audio_backend.h"

#include <QHash>

struct Mix_Chunk;

// Plays on SDL2_mixer: every alias gets a channel of its own, so aliases sound together and a
// new sound on an alias cuts off the old one. MIDI is rendered by FluidSynth with the General
// MIDI sound font. Without an audio device it falls back to SDL's silent driver.
class SdlMixerBackend : public AudioBackend
{
public:
    SdlMixerBackend();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend &) = delete;
    SdlMixerBackend &operator=(const SdlMixerBackend &) = delete;

    bool isReady() const { return m_ready; }

    bool open(const QString &alias, const QString &path) override;
    bool play(const QString &alias) override;
    void stop(const QString &alias) override;
    void close(const QString &alias) override;
    bool isOpen(const QString &alias) const override;
    bool isPlaying(const QString &alias) const override;

private:
    struct Channel
    {
        int number = -1;
        Mix_Chunk *chunk = nullptr;
    };

    bool openDevice();
    int channelFor(const QString &alias);

    bool m_ready = false;
    QHash<QString, Channel> m_channels;
};
