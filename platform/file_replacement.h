#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// Replaces files whole or not at all: every file is written beside its target, flushed to the
// disk and checked, and only when all of them are written are they renamed over their targets.
// A failed or killed write leaves each target as it was, byte for byte. Where the system has
// unnamed files, the new bytes stay unnamed until they are complete, so a killed write leaves
// nothing behind. A target that exists and is not a regular file (a folder, a device, a FIFO)
// is refused, never replaced; a link is followed.
class FileReplacement
{
public:
    void add(const QString &path, QByteArray bytes);

    // Empty when every target holds its new bytes, else why not, as "cannot write PATH: REASON";
    // then no target was changed, unless the folder changed under us between two renames.
    QString commit();
    // The system's error number of the failure, 0 when there was none or it was no system error.
    int systemError() const { return m_systemError; }

private:
    struct File
    {
        QString path;
        QByteArray bytes;
    };

    std::vector<File> m_files;
    int m_systemError = 0;
};

// One file replaced as above: empty when written, else "cannot write PATH: REASON".
QString replaceFile(const QString &path, QByteArrayView bytes);
