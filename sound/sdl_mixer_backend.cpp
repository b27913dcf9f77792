#include "sound/sdl_mixer_backend.h"

#include "sound/mixer_channel_effect.h"
#include "sound/streamed_sound.h"

#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

SdlMixerBackend::SdlMixerBackend(Opener opener)
    : m_opener(std::move(opener))
{
    // Read here, so the driver is the one asked for when the backend was made.
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    m_ready = std::async(std::launch::async, [this, driver] {
        // No sound device here: keep the commands working, silently.
        if (!openDevice(driver) && !openDevice(QByteArrayLiteral("dummy")))
            return false;
        const SDL_AudioSpec device = openedMixerDevice();
        m_silence.assign(4096, device.silence);
        m_silentChunk = Mix_QuickLoad_RAW(m_silence.data(), static_cast<Uint32>(m_silence.size()));
        return m_silentChunk != nullptr;
    }).share();
}

SdlMixerBackend::~SdlMixerBackend()
{
    if (!isReady())
        return;
    Mix_HaltChannel(-1);
    m_channels.clear();
    m_closing.clear();
    Mix_FreeChunk(m_silentChunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::openDevice(const QByteArray &driver)
{
    // A hint rather than the environment, which other threads read meanwhile.
    if (!driver.isEmpty())
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.constData(), SDL_HINT_OVERRIDE);
    const bool initialized = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialized)
        return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

SdlMixerBackend::Channel &SdlMixerBackend::channelFor(const QString &alias)
{
    const auto found = m_channels.find(alias);
    if (found != m_channels.end())
        return found->second;
    const int number = static_cast<int>(m_channels.size());
    if (Mix_AllocateChannels(-1) <= number)
        Mix_AllocateChannels(number + 1);
    return m_channels.emplace(alias, Channel{number, nullptr}).first->second;
}

void SdlMixerBackend::forgetFinishedSounds()
{
    std::erase_if(m_closing, [](const std::unique_ptr<StreamedSound> &sound) {
        return sound->hasFinishedDecoding();
    });
}

bool SdlMixerBackend::open(const QString &alias, const QString &path)
{
    if (!isReady())
        return false;
    close(alias);
    forgetFinishedSounds();
    // Whether the file decodes is found out by the decoding thread; a file that does not
    // plays as an immediate end.
    if (!QFileInfo(path).isReadable())
        return false;
    channelFor(alias).sound = std::make_unique<StreamedSound>(path, m_opener, openedMixerDevice());
    return true;
}

bool SdlMixerBackend::play(const QString &alias)
{
    const auto found = m_channels.find(alias);
    if (found == m_channels.end() || !found->second.sound)
        return false;
    // Halting first takes the old effect off the channel, so nothing mixes the sound while it
    // starts again.
    Mix_HaltChannel(found->second.number);
    found->second.sound->rewind();
    if (Mix_RegisterEffect(found->second.number, mixStreamedSound, nullptr, found->second.sound.get()) == 0)
        return false;
    return Mix_PlayChannel(found->second.number, m_silentChunk, -1) != -1;
}

void SdlMixerBackend::stop(const QString &alias)
{
    const auto found = m_channels.find(alias);
    if (found != m_channels.end())
        Mix_HaltChannel(found->second.number);
}

void SdlMixerBackend::close(const QString &alias)
{
    const auto found = m_channels.find(alias);
    if (found == m_channels.end() || !found->second.sound)
        return;
    Mix_HaltChannel(found->second.number);
    found->second.sound->cancel();
    m_closing.push_back(std::move(found->second.sound));
}

bool SdlMixerBackend::isOpen(const QString &alias) const
{
    const auto found = m_channels.find(alias);
    return found != m_channels.end() && found->second.sound;
}

bool SdlMixerBackend::isPlaying(const QString &alias) const
{
    const auto found = m_channels.find(alias);
    return found != m_channels.end() && found->second.sound && Mix_Playing(found->second.number) != 0
        && !found->second.sound->hasEnded();
}
