#pragma once

#include <QString>

#include <optional>

// Where the sound player's commands play: one channel per alias, one sound open on it.
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;
    // Loads the file onto the alias's channel, replacing what was open there.
    virtual bool open(const QString &alias, const QString &path) = 0;
    virtual bool play(const QString &alias) = 0;
    virtual void stop(const QString &alias) = 0;
    virtual void close(const QString &alias) = 0;
    virtual bool isOpen(const QString &alias) const = 0;
    virtual bool isPlaying(const QString &alias) const = 0;
    // Whether a sound device plays what is sent here, empty while that is not known yet;
    // never waits.
    virtual std::optional<bool> soundDeviceFound() const { return true; }
};
