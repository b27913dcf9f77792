#include "sound/sdl_mixer_backend.h"

#include "sound/mixer_channel_effect.h"
#include "sound/mixer_device.h"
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
        m_device = MixerDevice::open(driver);
        return m_device != nullptr;
    }).share();
}

bool SdlMixerBackend::hasOpened() const
{
    return m_ready.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool SdlMixerBackend::hasSoundDevice() const
{
    return isReady() && !m_device->withoutSoundDevice();
}

std::optional<bool> SdlMixerBackend::soundDeviceFound() const
{
    if (!hasOpened())
        return std::nullopt;
    return hasSoundDevice();
}

SdlMixerBackend::~SdlMixerBackend()
{
    if (!isReady())
        return;
    // Only this backend's channels: another user of the device may be playing on its own.
    for (const auto &[alias, channel] : m_channels)
        m_device->halt(channel.number);
    m_channels.clear();
    m_closing.clear();
}

SdlMixerBackend::Channel &SdlMixerBackend::channelFor(const QString &alias)
{
    const auto found = m_channels.find(alias);
    if (found != m_channels.end())
        return found->second;
    return m_channels.emplace(alias, Channel{m_device->addChannel(), nullptr}).first->second;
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
    channelFor(alias).sound = std::make_unique<StreamedSound>(path, m_opener, m_device->format());
    return true;
}

bool SdlMixerBackend::play(const QString &alias)
{
    const auto found = m_channels.find(alias);
    if (found == m_channels.end() || !found->second.sound)
        return false;
    // Halting first takes the old effect off the channel, so nothing mixes the sound while it
    // starts again.
    const int number = found->second.number;
    m_device->halt(number);
    StreamedSound *sound = found->second.sound.get();
    sound->rewind();
    // Halting or closing the channel takes the start back, so the sound outlives it.
    m_device->start(number, [number, sound, chunk = m_device->silentChunk()] {
        if (Mix_RegisterEffect(number, mixStreamedSound, nullptr, sound) != 0)
            Mix_PlayChannel(number, chunk, -1);
    });
    return true;
}

void SdlMixerBackend::stop(const QString &alias)
{
    const auto found = m_channels.find(alias);
    if (found != m_channels.end())
        m_device->halt(found->second.number);
}

void SdlMixerBackend::close(const QString &alias)
{
    const auto found = m_channels.find(alias);
    if (found == m_channels.end() || !found->second.sound)
        return;
    m_device->halt(found->second.number);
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
    return found != m_channels.end() && found->second.sound && m_device->isPlaying(found->second.number)
        && !found->second.sound->hasEnded();
}
