#pragma once

#include <QString>

// The multimedia device's commands on the channels that aliases name: open, play, stop and
// close. Zero means the command succeeded.
class CommandInterface
{
public:
    enum class DeviceType { WaveAudio, MpegVideo, Sequencer };
    enum class Wait { No, UntilEnded };

    virtual ~CommandInterface() = default;
    // Opens the file on the alias and returns once it is open.
    virtual int open(const QString &path, DeviceType type, const QString &alias) = 0;
    // From the start; with Wait::UntilEnded, returns once the sound has ended.
    virtual int play(const QString &alias, Wait wait) = 0;
    virtual int stop(const QString &alias) = 0;
    virtual int close(const QString &alias) = 0;
};
