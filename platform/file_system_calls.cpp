#include "platform/file_system_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdio.h>

int FileSystemCalls::open(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

ssize_t FileSystemCalls::write(int descriptor, const void *bytes, size_t size)
{
    return ::write(descriptor, bytes, size);
}

int FileSystemCalls::fsync(int descriptor)
{
    return ::fsync(descriptor);
}

int FileSystemCalls::rename(const char *from, const char *to)
{
    return ::rename(from, to);
}

int FileSystemCalls::link(const char *from, const char *to)
{
    return ::linkat(AT_FDCWD, from, AT_FDCWD, to, AT_SYMLINK_FOLLOW);
}

int FileSystemCalls::unlink(const char *path)
{
    return ::unlink(path);
}

FileSystemCalls &FileSystemCalls::system()
{
    static FileSystemCalls calls;
    return calls;
}
