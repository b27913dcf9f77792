#include "platform/folder_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const QByteArray &folder, Kind kind)
    : m_descriptor(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_descriptor < 0)
        return;
    const int operation = kind == Kind::Shared ? LOCK_SH
        : kind == Kind::Alone                  ? LOCK_EX
                                               : LOCK_EX | LOCK_NB;
    int result;
    do
        result = ::flock(m_descriptor, operation);
    while (result != 0 && errno == EINTR);
    m_held = result == 0;
}

FolderLock::~FolderLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

FolderLock::FolderLock(FolderLock &&other) noexcept
    : m_descriptor(other.m_descriptor)
    , m_held(other.m_held)
{
    other.m_descriptor = -1;
    other.m_held = false;
}

void FolderLock::share()
{
    if (m_held)
        while (::flock(m_descriptor, LOCK_SH) != 0 && errno == EINTR) {
        }
}
