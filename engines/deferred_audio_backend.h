#pragma once

#include "engines/engine_module.h"
#include "sound/audio_backend.h"

#include <functional>
#include <memory>

// The engines' audio, made at its first use so that nothing at the start-up waits for the
// module. Without the module every command fails as on a machine without sound.
class DeferredAudioBackend : public AudioBackend
{
public:
    // The module's getter starts its loading at the first command; the module must outlive this.
    explicit DeferredAudioBackend(std::function<const EngineModule &()> module);
    ~DeferredAudioBackend() override;

    bool open(const QString &alias, const QString &path) override;
    bool play(const QString &alias) override;
    void stop(const QString &alias) override;
    void close(const QString &alias) override;
    bool isOpen(const QString &alias) const override;
    bool isPlaying(const QString &alias) const override;
    // Makes the engines' audio, which waits for the module: asked once the module is loaded.
    // Without the module there is no device to tell of; its failure is said where it is found.
    std::optional<bool> soundDeviceFound() const override;

private:
    AudioBackend *backend() const;

    std::function<const EngineModule &()> m_module;
    mutable std::unique_ptr<AudioBackend> m_backend;
    mutable bool m_tried = false;
};
