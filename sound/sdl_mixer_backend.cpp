#include "sound/sdl_mixer_backend.h"

#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr const char *SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

} // namespace

SdlMixerBackend::SdlMixerBackend()
{
    m_ready = openDevice();
    if (!m_ready) {
        // No sound device here: keep the commands working, silently.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_ready = openDevice();
    }
    if (m_ready) {
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
        Mix_SetSoundFonts(SoundFont);
    }
}

SdlMixerBackend::~SdlMixerBackend()
{
    if (!m_ready)
        return;
    Mix_HaltChannel(-1);
    for (const Channel &channel : std::as_const(m_channels))
        Mix_FreeChunk(channel.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

int SdlMixerBackend::channelFor(const QString &alias)
{
    const auto found = m_channels.constFind(alias);
    if (found != m_channels.cend())
        return found->number;
    const int number = static_cast<int>(m_channels.size());
    if (Mix_AllocateChannels(-1) <= number)
        Mix_AllocateChannels(number + 1);
    m_channels.insert(alias, Channel{number, nullptr});
    return number;
}

bool SdlMixerBackend::open(const QString &alias, const QString &path)
{
    if (!m_ready)
        return false;
    close(alias);
    Mix_Chunk *chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
    if (!chunk)
        return false;
    channelFor(alias);
    m_channels[alias].chunk = chunk;
    return true;
}

bool SdlMixerBackend::play(const QString &alias)
{
    const auto found = m_channels.constFind(alias);
    if (found == m_channels.cend() || !found->chunk)
        return false;
    return Mix_PlayChannel(found->number, found->chunk, 0) != -1;
}

void SdlMixerBackend::stop(const QString &alias)
{
    const auto found = m_channels.constFind(alias);
    if (found != m_channels.cend())
        Mix_HaltChannel(found->number);
}

void SdlMixerBackend::close(const QString &alias)
{
    const auto found = m_channels.find(alias);
    if (found == m_channels.end() || !found->chunk)
        return;
    Mix_HaltChannel(found->number);
    Mix_FreeChunk(found->chunk);
    found->chunk = nullptr;
}

bool SdlMixerBackend::isOpen(const QString &alias) const
{
    const auto found = m_channels.constFind(alias);
    return found != m_channels.cend() && found->chunk;
}

bool SdlMixerBackend::isPlaying(const QString &alias) const
{
    const auto found = m_channels.constFind(alias);
    return found != m_channels.cend() && found->chunk && Mix_Playing(found->number) != 0;
}
