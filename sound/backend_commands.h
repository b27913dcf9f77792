/*
 * Adapts an AudioBackend to CommandInterface, leaving the way of waiting for a sound's end to a
 * function given by the owner.
 */
#pragma once

#include "sound/audio_backend.h"
#include "sound/command_interface.h"

#include <functional>

// Carries out the sound player's commands on an AudioBackend, one channel per alias.
class BackendCommands : public CommandInterface
{
public:
    enum Result {
        Success = 0,
        InvalidDeviceName = 263,
        CannotLoad = 275,
    };

    using WaitUntil = std::function<void(const std::function<bool()> &done)>;

    // The backend is kept by reference and must outlive this object; waitUntil is called only for
    // Wait::UntilEnded.
    BackendCommands(AudioBackend &backend, WaitUntil waitUntil);

    int open(const QString &path, DeviceType type, const QString &alias) override;
    int play(const QString &alias, Wait wait) override;
    int stop(const QString &alias) override;
    int close(const QString &alias) override;

private:
    AudioBackend &m_backend;
    WaitUntil m_waitUntil;
};
