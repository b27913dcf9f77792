#pragma once

#include "sound/audio_backend.h"
#include "sound/command_interface.h"

#include <functional>

// Carries out the multimedia command strings the sound player sends:
//   open "PATH" type waveaudio|mpegvideo|sequencer alias A [wait]
//   play A [from 0] [wait]     stop A     close A
class CommandInterpreter : public CommandInterface
{
public:
    enum Result {
        Success = 0,
        UnrecognizedCommand = 261,
        InvalidDeviceName = 263,
        CannotLoad = 275,
        MissingParameter = 274,
    };

    using WaitUntil = std::function<void(const std::function<bool()> &done)>;

    CommandInterpreter(AudioBackend &backend, WaitUntil waitUntil);

    int sendCommand(const QString &command) override;

private:
    int open(const QStringList &words);
    int play(const QStringList &words);

    AudioBackend &m_backend;
    WaitUntil m_waitUntil;
};
