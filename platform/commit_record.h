#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

class FileSystemCalls;

// What a replacement of several files leaves in each of their folders while it renames them: the
// new files under their hidden names, the targets they replace and a hard link kept to each old
// target. The record in the first folder is the commit: while it stands under its commit name the
// new files are what counts, under its undo name the old ones, and with it gone nothing remains to
// be done but removing what it names. The others keep the files they name in their folders from
// being taken for leftovers. Paths are in the system's bytes.
class CommitRecord
{
public:
    struct Entry
    {
        QByteArray hidden;
        QByteArray target;
        QByteArray backup; // empty when the target did not exist
    };

    // Every record path in its commit name; the first is the commit.
    std::vector<QByteArray> records;
    std::vector<Entry> entries;

    QByteArray encoded() const;
    // Empty when the bytes are no whole record.
    static std::optional<CommitRecord> decoded(QByteArrayView bytes);

    const QByteArray &commit() const { return records.front(); }
    static QByteArray undoNameOf(const QByteArray &recordPath);
    // "FOLDER/.unario-commit-ID" for a fresh ID.
    static QByteArray freshRecordPath(const QByteArray &folder);
    // A fresh hidden name beside path, of the pattern every leftover has.
    static QByteArray hiddenNameBeside(const QByteArray &path);
    static bool isHiddenName(QByteArrayView fileName);
    static bool isCommitName(QByteArrayView fileName);
    static bool isUndoName(QByteArrayView fileName);

    // Puts every new file not yet in place over its target; false (errno set) at the first
    // rename or folder sync that fails, and then the commit still stands.
    bool rollForward(FileSystemCalls &calls) const;
    // Puts every old file back and removes every new one; false (errno set) at the first step
    // that fails, and then the undo record still stands.
    bool rollBack(FileSystemCalls &calls) const;
    // Once every target holds what stays, or when the commit never stood: the commit or undo
    // record goes first, then the spare files and the other records. A failure leaves only
    // leftovers that any recovery removes.
    void removeAll(FileSystemCalls &calls) const;

    // The folders of the records, the commit's first.
    std::vector<QByteArray> folders() const;
    // Flushes a folder's names to the disk; false (errno set) when it cannot.
    static bool syncFolder(FileSystemCalls &calls, const QByteArray &folder);
};
