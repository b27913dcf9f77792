/*
 * Turns a command string into calls on the audio backend and answers with a result code.
 * sendCommand splits the text into words and picks the action by the first one; open and play
 * check their own words further. Which aliases are open is known to the backend alone, so an alias
 * must be opened before it can be played, stopped or closed.
 */
#include "sound/command_interpreter.h"

#include <QStringList>

namespace {

// Words split at blanks, a double-quoted run kept whole without its quotes.
QStringList words(const QString &command)
{
    // For example, open "a b.wav" type waveaudio alias X gives six words, the second being a
    // b.wav.
    QStringList result;
    QString current;
    bool quoted = false;
    bool inWord = false;
    for (const QChar c : command) {
        if (c == u'"') {
            quoted = !quoted;
            // Set even when nothing stands between the quotes, so "" yields an empty word and
            // later words keep their positions.
            inWord = true;
        } else if (c == u' ' && !quoted) {
            if (inWord)
                result << current;
            current.clear();
            inWord = false;
        } else {
            current += c;
            inWord = true;
        }
    }
    // The last word has no blank after it; an unclosed quote also ends here, with the rest of the
    // text in it.
    if (inWord)
        result << current;
    return result;
}

bool isDeviceType(const QString &type)
{
    return type == u"waveaudio" || type == u"mpegvideo" || type == u"sequencer";
}

} // namespace

CommandInterpreter::CommandInterpreter(AudioBackend &backend, WaitUntil waitUntil)
    : m_backend(backend)
    , m_waitUntil(std::move(waitUntil))
{
}

int CommandInterpreter::sendCommand(const QString &command)
{
    const QStringList parts = words(command);
    // Length is checked before the verb: an unknown verb alone gives 274, but with a second word
    // 261.
    if (parts.size() < 2)
        return parts.isEmpty() ? UnrecognizedCommand : MissingParameter;
    const QString verb = parts.front().toLower();
    if (verb == u"open")
        return open(parts);
    if (verb == u"play")
        return play(parts);
    const QString &alias = parts.at(1);
    if (verb == u"stop" || verb == u"close") {
        if (!m_backend.isOpen(alias))
            return InvalidDeviceName;
        if (verb == u"stop")
            m_backend.stop(alias);
        else
            m_backend.close(alias);
        return Success;
    }
    return UnrecognizedCommand;
}

int CommandInterpreter::open(const QStringList &parts)
{
    // open PATH type T alias A [wait]
    if (parts.size() < 6 || parts.at(2).toLower() != u"type" || parts.at(4).toLower() != u"alias")
        return MissingParameter;
    if (!isDeviceType(parts.at(3).toLower()))
        return InvalidDeviceName;
    return m_backend.open(parts.at(5), parts.at(1)) ? Success : CannotLoad;
}

int CommandInterpreter::play(const QStringList &parts)
{
    const QString &alias = parts.at(1);
    if (!m_backend.isOpen(alias))
        return InvalidDeviceName;
    if (!m_backend.play(alias))
        return CannotLoad;
    // The lambda borrows alias from parts, so it may only be called while this call lasts.
    if (parts.back().toLower() == u"wait")
        m_waitUntil([this, &alias] { return !m_backend.isPlaying(alias); });
    return Success;
}
