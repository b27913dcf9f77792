#pragma once

#include "platform/file_system_calls.h"

#include <QByteArray>

// Dies at the rename of the first file over its target, as a killed writer would: that call and
// every later one fail and change nothing. The commit then stands with no file in place.
class DyingFileSystemCalls : public FileSystemCalls
{
public:
    int open(const char *path, int flags, mode_t mode) override
    {
        return alive() ? FileSystemCalls::open(path, flags, mode) : -1;
    }
    ssize_t write(int descriptor, const void *bytes, size_t size) override
    {
        return alive() ? FileSystemCalls::write(descriptor, bytes, size) : -1;
    }
    int fsync(int descriptor) override { return alive() ? FileSystemCalls::fsync(descriptor) : -1; }
    int rename(const char *from, const char *to) override
    {
        m_dead = m_dead || !QByteArray(to).contains("/.unario-commit-");
        return alive() ? FileSystemCalls::rename(from, to) : -1;
    }
    int link(const char *from, const char *to) override { return alive() ? FileSystemCalls::link(from, to) : -1; }
    int unlink(const char *path) override { return alive() ? FileSystemCalls::unlink(path) : -1; }

private:
    bool alive() const { return !m_dead; }
    bool m_dead = false;
};
