#pragma once

#include "platform/file_system_calls.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Finishes in a folder what a writer that died or failed left of a file replacement: a commit
// that stood goes forward (every new file in place), one that was being undone goes back, and
// hidden files no standing record names are removed. It never waits: while a writer is at work
// in the folder it leaves the folder alone, so a live writer's files are never taken for
// leftovers. Whoever reads or imports into a folder runs it first.
class FolderRecovery
{
public:
    struct Outcome
    {
        int finished = 0; // commits put forward
        int undone = 0;   // commits put back
        int removed = 0;  // leftover files removed
        bool busy = false; // a writer was at work, so nothing was done
    };

    static Outcome recover(const QString &folder, FileSystemCalls &calls = FileSystemCalls::system());

    // For a writer that holds heldFolders locked (recover's own lock would wait for itself);
    // folder is one of them.
    static Outcome recoverHeld(const QByteArray &folder, const std::vector<QByteArray> &heldFolders,
                               FileSystemCalls &calls);
};
