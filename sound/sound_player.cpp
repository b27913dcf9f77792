/*
 * Turns a request to play a file into a row of text commands: close the channel's alias, open the
 * file on it, then play. The order matters, since the alias must be free before it is opened
 * again, and a failed open ends the row. sync decides whether the play command waits for the end
 * of the sound.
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

QString SoundPlayer::deviceTypeFor(const QString &fileName)
{
    // Just the last three characters count, in either case, so "Bell.wav " gives WAV.
    const QString ending = fileName.trimmed().right(3).toUpper();
    if (ending == u"WAV")
        return QStringLiteral(" type waveaudio alias ");
    if (ending == u"MP3")
        return QStringLiteral(" type mpegvideo alias ");
    if (ending == u"MID")
        return QStringLiteral(" type sequencer alias ");
    return QString();
}

void SoundPlayer::playSoundFile(const QString &fileName, const QString &aliasSuffix,
                                qint16 sync, qint16 pause)
{
    // A double quote would end the quoted name early and let the rest of the path become
    // part of the command, so such a path is treated as no file at all.
    if (fileName.isEmpty() || fileName.contains(u'"') || !QFileInfo(fileName).isFile())
        return;
    const QString alias = m_executableBaseName + aliasSuffix;
    // Sent before the file type is looked at, so a file with an unknown ending still closes the
    // channel's old sound.
    m_commands.sendCommand(u"close " + alias);
    const QString deviceType = deviceTypeFor(fileName);
    if (deviceType.isEmpty())
        return;
    // With the base name "app" and the suffix "S1" this sends: open "a.wav" type waveaudio alias
    // appS1 wait.
    if (m_commands.sendCommand(u"open \"" + fileName + u'"' + deviceType + alias + u" wait") != 0)
        return;
    if (sync != 0) {
        m_commands.sendCommand(u"play " + alias + u" from 0 wait");
        m_sleep(pause);
    } else {
        m_commands.sendCommand(u"stop " + alias);
        m_commands.sendCommand(u"play " + alias + u" from 0");
        QThread::yieldCurrentThread();
    }
}

void SoundPlayer::closeAllSounds()
{
    for (const char16_t *suffix : {u"S1", u"S2", u"S3", u"S4"})
        m_commands.sendCommand(u"close " + m_executableBaseName + QStringView(suffix));
}
