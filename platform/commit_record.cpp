#include "platform/commit_record.h"

#include "platform/file_system_calls.h"

#include <QList>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Heading = "unario commit record 1";
const QByteArray HiddenMark = ".unario-";
const QByteArray CommitPrefix = ".unario-commit-";
const QByteArray UndoPrefix = ".unario-undo-";

QByteArray freshTag(int length)
{
    static constexpr char Digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QByteArray tag(length, '0');
    for (char &c : tag)
        c = Digits[QRandomGenerator::global()->bounded(36)];
    return tag;
}

bool isTag(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray fileNameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

bool exists(const QByteArray &path)
{
    struct stat status;
    return ::lstat(path.constData(), &status) == 0;
}

// A step whose work is already done counts as done, so that a recovery can run any number of
// times over what an earlier one left.
bool unlinkIfThere(FileSystemCalls &calls, const QByteArray &path)
{
    return !exists(path) || calls.unlink(path.constData()) == 0 || errno == ENOENT;
}

} // namespace

QByteArray CommitRecord::encoded() const
{
    QByteArray bytes = Heading + '\n';
    for (const QByteArray &record : records)
        bytes += "record " + record.toPercentEncoding() + '\n';
    for (const Entry &entry : entries)
        bytes += "file " + entry.hidden.toPercentEncoding() + ' ' + entry.target.toPercentEncoding()
            + ' ' + (entry.backup.isEmpty() ? QByteArray("-") : entry.backup.toPercentEncoding())
            + '\n';
    return bytes + "end\n";
}

std::optional<CommitRecord> CommitRecord::decoded(QByteArrayView bytes)
{
    const QList<QByteArray> lines = bytes.toByteArray().split('\n');
    // The heading, a record, a file, "end" and the empty rest after the last line break.
    if (lines.size() < 5 || lines.front() != Heading || lines.back() != "" || lines.at(lines.size() - 2) != "end")
        return std::nullopt;
    CommitRecord record;
    for (qsizetype at = 1; at + 2 < lines.size(); ++at) {
        const QList<QByteArray> fields = lines.at(at).split(' ');
        if (fields.size() == 2 && fields.front() == "record" && record.entries.empty()) {
            record.records.push_back(QByteArray::fromPercentEncoding(fields.at(1)));
        } else if (fields.size() == 4 && fields.front() == "file") {
            record.entries.push_back({QByteArray::fromPercentEncoding(fields.at(1)),
                                      QByteArray::fromPercentEncoding(fields.at(2)),
                                      fields.at(3) == "-" ? QByteArray()
                                                          : QByteArray::fromPercentEncoding(fields.at(3))});
        } else {
            return std::nullopt;
        }
    }
    if (record.records.empty() || record.entries.empty())
        return std::nullopt;
    return record;
}

QByteArray CommitRecord::undoNameOf(const QByteArray &recordPath)
{
    return folderOf(recordPath) + '/' + UndoPrefix + fileNameOf(recordPath).mid(CommitPrefix.size());
}

QByteArray CommitRecord::freshRecordPath(const QByteArray &folder)
{
    return folder + '/' + CommitPrefix + freshTag(12);
}

QByteArray CommitRecord::hiddenNameBeside(const QByteArray &path)
{
    return folderOf(path) + "/." + fileNameOf(path) + HiddenMark + freshTag(8);
}

bool CommitRecord::isHiddenName(QByteArrayView fileName)
{
    const qsizetype mark = fileName.lastIndexOf(HiddenMark);
    return fileName.startsWith('.') && mark > 1 && isTag(fileName.sliced(mark + HiddenMark.size()));
}

bool CommitRecord::isCommitName(QByteArrayView fileName)
{
    return fileName.startsWith(CommitPrefix) && isTag(fileName.sliced(CommitPrefix.size()));
}

bool CommitRecord::isUndoName(QByteArrayView fileName)
{
    return fileName.startsWith(UndoPrefix) && isTag(fileName.sliced(UndoPrefix.size()));
}

bool CommitRecord::rollForward(FileSystemCalls &calls) const
{
    // A new file no longer under its hidden name has taken its target's place already.
    for (const Entry &entry : entries)
        if (exists(entry.hidden) && calls.rename(entry.hidden.constData(), entry.target.constData()) != 0)
            return false;
    for (const QByteArray &folder : folders())
        if (!syncFolder(calls, folder))
            return false;
    return true;
}

bool CommitRecord::rollBack(FileSystemCalls &calls) const
{
    for (const Entry &entry : entries) {
        bool done = true;
        if (exists(entry.hidden))
            done = unlinkIfThere(calls, entry.hidden);
        else if (entry.backup.isEmpty())
            done = unlinkIfThere(calls, entry.target);
        else if (exists(entry.backup))
            done = calls.rename(entry.backup.constData(), entry.target.constData()) == 0;
        if (!done)
            return false;
    }
    for (const QByteArray &folder : folders())
        if (!syncFolder(calls, folder))
            return false;
    return true;
}

void CommitRecord::removeAll(FileSystemCalls &calls) const
{
    if (!unlinkIfThere(calls, commit()) || !unlinkIfThere(calls, undoNameOf(commit())))
        return;
    for (const Entry &entry : entries) {
        unlinkIfThere(calls, entry.hidden);
        if (!entry.backup.isEmpty())
            unlinkIfThere(calls, entry.backup);
    }
    for (std::size_t at = 1; at < records.size(); ++at)
        unlinkIfThere(calls, records.at(at));
}

std::vector<QByteArray> CommitRecord::folders() const
{
    std::vector<QByteArray> all;
    for (const QByteArray &record : records)
        all.push_back(folderOf(record));
    return all;
}

bool CommitRecord::syncFolder(FileSystemCalls &calls, const QByteArray &folder)
{
    const int descriptor = calls.open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    const bool synced = calls.fsync(descriptor) == 0;
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return synced;
}
