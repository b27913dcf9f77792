#pragma once

#include "sound/command_interface.h"

#include <QString>

#include <functional>
#include <optional>

// Plays the panel's sounds on four channels named after the executable ("<name>S1".."S4"),
// one sound open per channel at a time.
class SoundPlayer
{
public:
    using Sleep = std::function<void(int milliseconds)>;

    SoundPlayer(CommandInterface &commands, QString executableBaseName, Sleep sleep);

    // aliasSuffix is "S1".."S4"; a non-zero sync plays to the end, then sleeps pause ms.
    void playSoundFile(const QString &fileName, const QString &aliasSuffix, qint16 sync,
                       qint16 pause);
    void closeAllSounds();

    // The device for a file name, none when the ending is not one we play.
    static std::optional<CommandInterface::DeviceType> deviceTypeFor(const QString &fileName);

private:
    CommandInterface &m_commands;
    QString m_executableBaseName;
    Sleep m_sleep;
};
