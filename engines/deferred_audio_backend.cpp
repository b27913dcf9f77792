/*
 * Forwards audio commands to a backend that is created on the first call of any of them. Each
 * command goes through backend(), which tries once and keeps the outcome. After a failed try,
 * open, play, isOpen and isPlaying answer false, and stop and close do nothing.
 */
#include "engines/deferred_audio_backend.h"

DeferredAudioBackend::DeferredAudioBackend(std::function<const EngineModule &()> module)
    : m_module(std::move(module))
{
}

DeferredAudioBackend::~DeferredAudioBackend() = default;

AudioBackend *DeferredAudioBackend::backend() const
{
    if (!m_tried) {
        // Set before the attempt, so that a null result is remembered too and later calls do not
        // ask for the module again.
        m_tried = true;
        if (const Engines *engines = m_module().engines())
            m_backend = engines->createAudioBackend();
    }
    return m_backend.get();
}

bool DeferredAudioBackend::open(const QString &alias, const QString &path)
{
    AudioBackend *audio = backend();
    return audio && audio->open(alias, path);
}

bool DeferredAudioBackend::play(const QString &alias)
{
    AudioBackend *audio = backend();
    return audio && audio->play(alias);
}

void DeferredAudioBackend::stop(const QString &alias)
{
    if (AudioBackend *audio = backend())
        audio->stop(alias);
}

void DeferredAudioBackend::close(const QString &alias)
{
    if (AudioBackend *audio = backend())
        audio->close(alias);
}

bool DeferredAudioBackend::isOpen(const QString &alias) const
{
    const AudioBackend *audio = backend();
    return audio && audio->isOpen(alias);
}

bool DeferredAudioBackend::isPlaying(const QString &alias) const
{
    const AudioBackend *audio = backend();
    return audio && audio->isPlaying(alias);
}

std::optional<bool> DeferredAudioBackend::soundDeviceFound() const
{
    const AudioBackend *audio = backend();
    // Without a backend the answer is true, so a module that did not load is not reported as a
    // missing sound device.
    return audio ? audio->soundDeviceFound() : std::optional<bool>(true);
}
