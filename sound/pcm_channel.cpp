#include "sound/pcm_channel.h"

#include "sound/mixer_channel_effect.h"
#include "sound/streamed_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

PcmChannel::PcmChannel()
{
    m_ready = openDevice();
    if (!m_ready) {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_ready = openDevice();
    }
    if (!m_ready)
        return;
    // A number past every channel in use, so the sound player's aliases keep theirs.
    m_number = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(m_number + 1);
    m_silence.assign(4096, openedMixerDevice().silence);
    m_silentChunk = Mix_QuickLoad_RAW(m_silence.data(), static_cast<Uint32>(m_silence.size()));
    m_ready = m_silentChunk != nullptr;
    if (!m_ready) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

PcmChannel::~PcmChannel()
{
    if (!m_ready)
        return;
    Mix_HaltChannel(m_number);
    m_sound.reset();
    m_stopped.clear();
    Mix_FreeChunk(m_silentChunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool PcmChannel::openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    int frequency = MIX_DEFAULT_FREQUENCY;
    Uint16 format = MIX_DEFAULT_FORMAT;
    int channels = 2;
    // Opening with the format already open only counts one more user of the device.
    Mix_QuerySpec(&frequency, &format, &channels);
    if (Mix_OpenAudio(frequency, format, channels, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void PcmChannel::forgetFinishedSounds()
{
    std::erase_if(m_stopped, [](const std::unique_ptr<StreamedSound> &sound) {
        return sound->hasFinishedDecoding();
    });
}

bool PcmChannel::play(Producer producer)
{
    if (!m_ready)
        return false;
    stop();
    forgetFinishedSounds();
    const StreamedSound::Opener opener = [producer = std::move(producer)](const QString &, int) {
        return producer();
    };
    m_sound = std::make_unique<StreamedSound>(QString(), opener, openedMixerDevice());
    if (Mix_RegisterEffect(m_number, mixStreamedSound, nullptr, m_sound.get()) == 0)
        return false;
    return Mix_PlayChannel(m_number, m_silentChunk, -1) != -1;
}

void PcmChannel::stop()
{
    if (!m_sound)
        return;
    // Halting takes the effect off the channel under the audio lock, so the sound is mixed no more.
    Mix_HaltChannel(m_number);
    m_sound->cancel();
    m_stopped.push_back(std::move(m_sound));
}

bool PcmChannel::isPlaying() const
{
    return m_sound && Mix_Playing(m_number) != 0 && !m_sound->hasEnded();
}
