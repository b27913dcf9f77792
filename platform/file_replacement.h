#pragma once

#include "platform/file_system_calls.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

class CommitRecord;

// Replaces files whole or not at all: every file is written beside its target, flushed to the
// disk and checked, and only when all of them are written are they renamed over their targets.
// A failed or killed write leaves each target as it was, byte for byte. Where the system has
// unnamed files, the new bytes stay unnamed until they are complete. Several files are one
// commit: a record beside them names the hidden files, is itself written whole, and stands while
// they are renamed, so that whatever happens the folder ends up with all old or all new files
// once FolderRecovery has run (each commit runs it first in its folders). A target that exists
// and is not a regular file (a folder, a device, a FIFO) is refused, never replaced; a link is
// followed.
class FileReplacement
{
public:
    explicit FileReplacement(FileSystemCalls &calls = FileSystemCalls::system());

    void add(const QString &path, QByteArray bytes);

    // Empty when every target holds its new bytes, else why not, as "cannot write PATH: REASON";
    // then every target holds its old bytes. A rename that fails midway puts the old files back;
    // should even that fail, the reason says which way the folder's next recovery takes it.
    QString commit();
    // The system's error number of the failure, 0 when there was none or it was no system error.
    int systemError() const { return m_systemError; }

private:
    QString settleFailedCommit(const CommitRecord &record, const QString &reason);

    struct File
    {
        QString path;
        QByteArray bytes;
    };

    FileSystemCalls &m_calls;
    std::vector<File> m_files;
    int m_systemError = 0;
};

// One file replaced as above: empty when written, else "cannot write PATH: REASON".
QString replaceFile(const QString &path, QByteArrayView bytes);
