#include "sound/pcm_channel.h"

#include "sound/mixer_channel_effect.h"
#include "sound/mixer_device.h"
#include "sound/streamed_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

PcmChannel::PcmChannel()
{
    // Read here, so the driver is the one asked for when the channel was made.
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    m_ready = std::async(std::launch::async, [this, driver] {
        m_device = MixerDevice::open(driver);
        if (!m_device)
            return false;
        m_number = m_device->addChannel();
        return true;
    }).share();
}

PcmChannel::~PcmChannel()
{
    if (!isReady())
        return;
    m_device->halt(m_number);
    m_sound.reset();
    m_stopped.clear();
}

void PcmChannel::forgetFinishedSounds()
{
    std::erase_if(m_stopped, [](const std::unique_ptr<StreamedSound> &sound) {
        return sound->hasFinishedDecoding();
    });
}

bool PcmChannel::play(Producer producer)
{
    if (!isReady())
        return false;
    stop();
    forgetFinishedSounds();
    const StreamedSound::Opener opener = [producer = std::move(producer)](const QString &, int) {
        return producer();
    };
    m_sound = std::make_unique<StreamedSound>(QString(), opener, m_device->format());
    // Stopping takes the start back, so the sound outlives it.
    m_device->start(m_number, [number = m_number, sound = m_sound.get(), chunk = m_device->silentChunk()] {
        if (Mix_RegisterEffect(number, mixStreamedSound, nullptr, sound) != 0)
            Mix_PlayChannel(number, chunk, -1);
    });
    return true;
}

void PcmChannel::stop()
{
    if (!m_sound)
        return;
    // Halting takes the effect off the channel under the audio lock, so the sound is mixed no more.
    m_device->halt(m_number);
    m_sound->cancel();
    m_stopped.push_back(std::move(m_sound));
}

bool PcmChannel::isPlaying() const
{
    return m_sound && m_device->isPlaying(m_number) && !m_sound->hasEnded();
}
