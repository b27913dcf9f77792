/*
 * Settles file replacements left half done. recover() resolves and locks one folder, then
 * recoverHeld() lists it once and works in two passes: records first, each rolled back, rolled
 * forward or just cleared away, then the hidden files. The order matters, as the records that stay
 * unsettled decide which hidden files the second pass must spare.
 */
#include "platform/folder_recovery.h"

#include "platform/commit_record.h"
#include "platform/folder_lock.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <set>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// A record names a few files; anything much larger is none of ours.
constexpr qint64 MaxRecordBytes = 1 << 20;

std::vector<QByteArray> fileNamesIn(const QByteArray &folder)
{
    std::vector<QByteArray> names;
    // The names are gathered before anything is removed, so removals cannot disturb the listing. A
    // folder that cannot be opened gives no names, and recovery then finds nothing to do.
    DIR *listing = ::opendir(folder.constData());
    if (!listing)
        return names;
    while (const dirent *entry = ::readdir(listing))
        names.emplace_back(entry->d_name);
    ::closedir(listing);
    return names;
}

std::optional<CommitRecord> readRecord(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxRecordBytes)
        return std::nullopt;
    return CommitRecord::decoded(file.read(MaxRecordBytes));
}

bool exists(const QByteArray &path)
{
    struct stat status;
    // Looks at the entry itself, so a symbolic link counts even when its target is gone.
    return ::lstat(path.constData(), &status) == 0;
}

} // namespace

FolderRecovery::Outcome FolderRecovery::recover(const QString &folder, FileSystemCalls &calls)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        return {};
    const QByteArray name = QFile::encodeName(canonical);
    const FolderLock lock(name, FolderLock::Kind::AloneIfFree);
    if (!lock.held()) {
        Outcome outcome;
        outcome.busy = true;
        return outcome;
    }
    return recoverHeld(name, {name}, calls);
}

FolderRecovery::Outcome FolderRecovery::recoverHeld(const QByteArray &folder,
                                                    const std::vector<QByteArray> &heldFolders,
                                                    FileSystemCalls &calls)
{
    Outcome outcome;
    const std::vector<QByteArray> names = fileNamesIn(folder);
    std::set<QByteArray> kept;
    std::set<QByteArray> doneCommits;
    bool unreadable = false;
    for (const QByteArray &name : names) {
        const bool undo = CommitRecord::isUndoName(name);
        if (!undo && !CommitRecord::isCommitName(name))
            continue;
        const std::optional<CommitRecord> record = readRecord(folder + '/' + name);
        if (!record) {
            // What it names cannot be told from leftovers, so nothing here is removed.
            unreadable = true;
            continue;
        }
        // Records are told apart by the commit they name, not by their file name, so a commit
        // listed under two names is settled and counted once.
        if (!doneCommits.insert(record->commit()).second)
            continue;
        // These locks last to the end of this turn of the loop, so they cover both the roll and
        // removeAll. One folder that cannot be locked postpones the whole commit.
        std::vector<FolderLock> locks;
        bool free = true;
        for (const QByteArray &other : record->folders()) {
            if (std::find(heldFolders.begin(), heldFolders.end(), other) != heldFolders.end())
                continue;
            locks.emplace_back(other, FolderLock::Kind::AloneIfFree);
            free = free && locks.back().held();
        }
        bool settled = false;
        if (!free) {
            // The disk is asked again now that the locks are held, since the listing may be out of
            // date. The undo record is looked for first: when both records stand, the commit goes
            // back.
            outcome.busy = true;
        } else if (exists(CommitRecord::undoNameOf(record->commit()))) {
            settled = record->rollBack(calls);
            outcome.undone += settled ? 1 : 0;
        } else if (exists(record->commit())) {
            settled = record->rollForward(calls);
            outcome.finished += settled ? 1 : 0;
        } else {
            // The commit never stood, or it is done and only its spare files remain.
            settled = true;
            // Counted while the files are still there; an entry with both its hidden and its
            // backup file on disk adds 2.
            for (const CommitRecord::Entry &entry : record->entries)
                outcome.removed += (exists(entry.hidden) ? 1 : 0)
                    + (!entry.backup.isEmpty() && exists(entry.backup) ? 1 : 0);
        }
        if (settled) {
            record->removeAll(calls);
            continue;
        }
        // An unsettled commit still needs these files for a later run.
        for (const CommitRecord::Entry &entry : record->entries) {
            kept.insert(entry.hidden);
            kept.insert(entry.backup);
        }
    }
    if (unreadable)
        return outcome;
    for (const QByteArray &name : names) {
        const QByteArray path = folder + '/' + name;
        if (CommitRecord::isHiddenName(name) && !kept.contains(path) && exists(path)
            && calls.unlink(path.constData()) == 0)
            ++outcome.removed;
    }
    return outcome;
}
