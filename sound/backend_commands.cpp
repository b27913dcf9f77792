/*
 * Turns the backend's yes-or-no answers into the command interface's result codes. Play, stop and
 * close first check that the alias is open and answer 263 if not.
 */
#include "sound/backend_commands.h"

BackendCommands::BackendCommands(AudioBackend &backend, WaitUntil waitUntil)
    : m_backend(backend)
    , m_waitUntil(std::move(waitUntil))
{
}

int BackendCommands::open(const QString &path, DeviceType, const QString &alias)
{
    // The backend tells the file's kind by its contents.
    return m_backend.open(alias, path) ? Success : CannotLoad;
}

int BackendCommands::play(const QString &alias, Wait wait)
{
    if (!m_backend.isOpen(alias))
        return InvalidDeviceName;
    if (!m_backend.play(alias))
        return CannotLoad;
    // The condition refers to the caller's alias, so m_waitUntil must not keep it after returning.
    if (wait == Wait::UntilEnded)
        m_waitUntil([this, &alias] { return !m_backend.isPlaying(alias); });
    return Success;
}

int BackendCommands::stop(const QString &alias)
{
    if (!m_backend.isOpen(alias))
        return InvalidDeviceName;
    m_backend.stop(alias);
    return Success;
}

int BackendCommands::close(const QString &alias)
{
    if (!m_backend.isOpen(alias))
        return InvalidDeviceName;
    m_backend.close(alias);
    return Success;
}
