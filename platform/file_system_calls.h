#pragma once

#include <sys/types.h>

// The system calls through which a file replacement changes a folder, so that a test can fail
// any one of them or stop the writer dead at any one. The plain object passes each to the system.
class FileSystemCalls
{
public:
    virtual ~FileSystemCalls() = default;

    virtual int open(const char *path, int flags, mode_t mode);
    virtual ssize_t write(int descriptor, const void *bytes, size_t size);
    virtual int fsync(int descriptor);
    virtual int rename(const char *from, const char *to);
    // A new name for what from names, following a link (so that "/proc/self/fd/N" names the file).
    virtual int link(const char *from, const char *to);
    virtual int unlink(const char *path);

    // The calls as the system makes them; it holds no state.
    static FileSystemCalls &system();
};
