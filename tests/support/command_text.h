#pragma once

#include "sound/command_interface.h"

#include <QString>

// The sound commands written out as a log line, in the words of the multimedia device's command
// text, so that a test reads which commands went out and in what order.
class CommandText : public CommandInterface
{
public:
    int open(const QString &path, DeviceType type, const QString &alias) override
    {
        const char16_t *device = type == DeviceType::WaveAudio   ? u"waveaudio"
                                 : type == DeviceType::MpegVideo ? u"mpegvideo"
                                                                 : u"sequencer";
        return send(u"open \"" + path + u"\" type " + QStringView(device) + u" alias " + alias + u" wait");
    }
    int play(const QString &alias, Wait wait) override
    {
        return send(u"play " + alias + (wait == Wait::UntilEnded ? u" from 0 wait" : u" from 0"));
    }
    int stop(const QString &alias) override { return send(u"stop " + alias); }
    int close(const QString &alias) override { return send(u"close " + alias); }

protected:
    virtual int send(const QString &command) = 0;
};
