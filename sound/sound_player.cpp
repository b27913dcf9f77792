/*
 * Turns a request to play a file into close, open and play commands on an alias made of the
 * executable's name and a suffix. A request that fails a check or does not open simply plays
 * nothing, and no error reaches the caller.
 */
#include "sound/sound_player.h"

#include <QFileInfo>
#include <QThread>

SoundPlayer::SoundPlayer(CommandInterface &commands, QString executableBaseName, Sleep sleep)
    : m_commands(commands)
    , m_executableBaseName(std::move(executableBaseName))
    , m_sleep(std::move(sleep))
{
}

// Only the last three characters count, after trimming and in either case: "Bell.Mp3 " gives
// "MP3".
std::optional<CommandInterface::DeviceType> SoundPlayer::deviceTypeFor(const QString &fileName)
{
    const QString ending = fileName.trimmed().right(3).toUpper();
    if (ending == u"WAV")
        return CommandInterface::DeviceType::WaveAudio;
    if (ending == u"MP3")
        return CommandInterface::DeviceType::MpegVideo;
    if (ending == u"MID")
        return CommandInterface::DeviceType::Sequencer;
    return std::nullopt;
}

void SoundPlayer::playSoundFile(const QString &fileName, const QString &aliasSuffix,
                                qint16 sync, qint16 pause)
{
    // A name with a double quote plays nothing, as it never has.
    if (fileName.isEmpty() || fileName.contains(u'"') || !QFileInfo(fileName).isFile())
        return;
    const QString alias = m_executableBaseName + aliasSuffix;
    // Closed before the ending is looked at, so an existing file of an unknown kind still cuts off
    // the alias's old sound, while a missing file leaves it alone.
    m_commands.close(alias);
    const std::optional<CommandInterface::DeviceType> deviceType = deviceTypeFor(fileName);
    if (!deviceType)
        return;
    if (m_commands.open(fileName, *deviceType, alias) != 0)
        return;
    if (sync != 0) {
        m_commands.play(alias, CommandInterface::Wait::UntilEnded);
        m_sleep(pause);
    } else {
        m_commands.stop(alias);
        m_commands.play(alias, CommandInterface::Wait::No);
        QThread::yieldCurrentThread();
    }
}

void SoundPlayer::closeAllSounds()
{
    for (const char16_t *suffix : {u"S1", u"S2", u"S3", u"S4"})
        m_commands.close(m_executableBaseName + QStringView(suffix));
}
