#include "platform/file_replacement.h"

#include "platform/commit_record.h"
#include "platform/folder_lock.h"
#include "platform/folder_recovery.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString reasonOf(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

// Systems and file systems without unnamed files answer O_TMPFILE with one of these; a full
// disk gets the named way too, which then says why it cannot either.
bool lacksUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOSPC;
}

QByteArray folderOf(const QByteArray &path)
{
    return path.left(path.lastIndexOf('/'));
}

// The bytes of one target on their way to it. Until renamed they live in an unnamed file in the
// target's folder or, where the system has none, under a hidden name that is removed unless
// released. After the first failure every step does nothing.
class PendingFile
{
public:
    PendingFile(FileSystemCalls &calls, const QByteArray &target)
        : m_calls(calls)
        , m_target(target)
    {
        m_descriptor = m_calls.open(folderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_descriptor >= 0)
            return;
        if (!lacksUnnamedFiles(errno)) {
            check(-1);
            return;
        }
        m_descriptor = createHidden([this](const QByteArray &name) {
            return m_calls.open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        });
    }

    ~PendingFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_hiddenName.isEmpty() && !m_released)
            m_calls.unlink(m_hiddenName.constData());
    }

    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    int error() const { return m_error; }
    const QByteArray &target() const { return m_target; }
    const QByteArray &hiddenName() const { return m_hiddenName; }

    void setMode(mode_t mode)
    {
        if (m_error == 0)
            check(::fchmod(m_descriptor, mode));
    }

    void write(QByteArrayView bytes)
    {
        const char *at = bytes.data();
        qsizetype left = bytes.size();
        while (m_error == 0 && left > 0) {
            const ssize_t n = m_calls.write(m_descriptor, at, static_cast<size_t>(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (check(n < 0 ? -1 : 0)) {
                at += n;
                left -= n;
            }
        }
    }

    // A full disk may show itself only here.
    void finish()
    {
        if (m_error == 0)
            check(m_calls.fsync(m_descriptor));
    }

    // An unnamed file gets its hidden name only once every file of the result is on the disk,
    // so that a kill before then leaves nothing behind.
    void name()
    {
        if (m_error == 0 && m_hiddenName.isEmpty()) {
            const QByteArray open = "/proc/self/fd/" + QByteArray::number(m_descriptor);
            createHidden([&](const QByteArray &name) { return m_calls.link(open.constData(), name.constData()); });
        }
        const int closed = ::close(m_descriptor);
        m_descriptor = -1;
        check(closed);
    }

    void renameOver()
    {
        if (m_error == 0 && check(m_calls.rename(m_hiddenName.constData(), m_target.constData())))
            m_released = true;
    }

    // From here on a commit record answers for the hidden file.
    void release() { m_released = true; }

private:
    // Tries fresh hidden names beside the target until make does not find one taken.
    template<typename Make>
    int createHidden(Make make)
    {
        int result = -1;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = CommitRecord::hiddenNameBeside(m_target);
            result = make(name);
            if (result >= 0) {
                m_hiddenName = name;
                break;
            }
            if (errno != EEXIST)
                break;
        }
        check(result);
        return result;
    }

    bool check(int result)
    {
        if (m_error == 0 && result < 0)
            m_error = errno;
        return m_error == 0;
    }

    FileSystemCalls &m_calls;
    QByteArray m_target;
    QByteArray m_hiddenName;
    int m_descriptor = -1;
    int m_error = 0;
    bool m_released = false;
};

// Writes a record whole under a hidden name, then gives it its own; 0 or the system's error.
// named tells whether it stands under its own name, which a failed flush of its folder may follow.
int writeRecord(FileSystemCalls &calls, const QByteArray &path, const QByteArray &bytes, bool *named)
{
    *named = false;
    PendingFile record(calls, path);
    record.write(bytes);
    record.finish();
    record.name();
    if (record.error() == 0 && !CommitRecord::syncFolder(calls, folderOf(path)))
        return errno;
    record.renameOver();
    if (record.error() != 0)
        return record.error();
    *named = true;
    return CommitRecord::syncFolder(calls, folderOf(path)) ? 0 : errno;
}

} // namespace

FileReplacement::FileReplacement(FileSystemCalls &calls)
    : m_calls(calls)
{
}

void FileReplacement::add(const QString &path, QByteArray bytes)
{
    m_files.push_back({path, std::move(bytes)});
}

QString FileReplacement::commit()
{
    m_systemError = 0;
    const auto failure = [this](const QString &path, int error, const QString &reason) -> QString {
        m_systemError = error;
        return QCoreApplication::translate("FileReplacement", "cannot write %1: %2").arg(path, reason);
    };

    std::vector<QByteArray> targets;
    std::vector<bool> existing;
    std::vector<mode_t> modes;
    for (const File &file : m_files) {
        const QByteArray name = QFile::encodeName(file.path);
        struct stat status;
        const bool exists = ::stat(name.constData(), &status) == 0;
        if (!exists && errno != ENOENT)
            return failure(file.path, errno, reasonOf(errno));
        // A link to nothing is there too, and is no regular file either.
        if (exists ? !S_ISREG(status.st_mode) : ::lstat(name.constData(), &status) == 0)
            return failure(file.path, 0, QCoreApplication::translate("InputFile", "it is not a regular file"));
        const QFileInfo info(file.path);
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (folder.isEmpty())
            return failure(file.path, ENOENT, reasonOf(ENOENT));
        targets.push_back(QFile::encodeName(exists ? info.canonicalFilePath() : folder + u'/' + info.fileName()));
        existing.push_back(exists);
        modes.push_back(status.st_mode & 07777);
    }

    // Writers take the folders in one order, so that two of them never wait for each other.
    std::vector<QByteArray> folders;
    for (const QByteArray &target : targets)
        if (std::find(folders.begin(), folders.end(), folderOf(target)) == folders.end())
            folders.push_back(folderOf(target));
    std::vector<QByteArray> lockOrder = folders;
    std::sort(lockOrder.begin(), lockOrder.end());
    std::vector<FolderLock> locks;
    for (const QByteArray &folder : lockOrder)
        locks.emplace_back(folder, FolderLock::Kind::Alone);
    // What an earlier writer left must be settled before these files join it. A folder that
    // cannot be listed cannot be locked either; it is written all the same, unguarded.
    std::vector<QByteArray> held;
    for (std::size_t at = 0; at < lockOrder.size(); ++at)
        if (locks[at].held())
            held.push_back(lockOrder[at]);
    for (const QByteArray &folder : held)
        FolderRecovery::recoverHeld(folder, held, m_calls);
    for (FolderLock &lock : locks)
        lock.share();

    std::vector<std::unique_ptr<PendingFile>> pending;
    for (std::size_t index = 0; index < m_files.size(); ++index) {
        auto written = std::make_unique<PendingFile>(m_calls, targets[index]);
        if (existing[index])
            written->setMode(modes[index]);
        written->write(m_files[index].bytes);
        written->finish();
        if (written->error() != 0)
            return failure(m_files[index].path, written->error(), reasonOf(written->error()));
        pending.push_back(std::move(written));
    }
    const auto failed = [&](std::size_t index) -> QString {
        return failure(m_files[index].path, pending[index]->error(), reasonOf(pending[index]->error()));
    };
    for (std::size_t index = 0; index < pending.size(); ++index) {
        pending[index]->name();
        if (pending[index]->error() != 0)
            return failed(index);
    }

    // One rename is all or nothing by itself.
    if (pending.size() == 1) {
        pending.front()->renameOver();
        if (pending.front()->error() != 0)
            return failed(0);
        CommitRecord::syncFolder(m_calls, folders.front());
        return {};
    }

    CommitRecord record;
    for (const QByteArray &folder : folders)
        record.records.push_back(CommitRecord::freshRecordPath(folder));
    for (std::size_t index = 0; index < pending.size(); ++index) {
        record.entries.push_back({pending[index]->hiddenName(), targets[index], {}});
        pending[index]->release();
    }
    // Until the commit stands, undoing is removing what was added.
    const auto abandoned = [&](const QString &path, int error) {
        record.removeAll(m_calls);
        return failure(path, error, reasonOf(error));
    };
    for (std::size_t index = 0; index < pending.size(); ++index) {
        if (!existing[index])
            continue;
        CommitRecord::Entry &entry = record.entries[index];
        const QByteArray backup = CommitRecord::hiddenNameBeside(entry.target);
        if (m_calls.link(entry.target.constData(), backup.constData()) != 0)
            return abandoned(m_files[index].path, errno);
        entry.backup = backup;
    }
    const QByteArray bytes = record.encoded();
    int error = 0;
    QString failedPath;
    // The others first: once the commit stands, every folder's files are spoken for.
    for (std::size_t at = record.records.size(); at-- > 0 && error == 0;) {
        bool named = false;
        error = writeRecord(m_calls, record.records[at], bytes, &named);
        if (error != 0 && !(at == 0 && named))
            return abandoned(QFile::decodeName(record.records[at]), error);
        failedPath = QFile::decodeName(record.records[at]);
    }

    for (std::size_t index = 0; index < pending.size() && error == 0; ++index)
        if (m_calls.rename(record.entries[index].hidden.constData(), record.entries[index].target.constData()) != 0) {
            error = errno;
            failedPath = m_files[index].path;
        }
    for (std::size_t at = 0; at < folders.size() && error == 0; ++at)
        if (!CommitRecord::syncFolder(m_calls, folders[at])) {
            error = errno;
            failedPath = QFile::decodeName(folders[at]);
        }
    if (error == 0) {
        record.removeAll(m_calls);
        return {};
    }
    return settleFailedCommit(record, failure(failedPath, error, reasonOf(error)));
}

// The commit stood when a step failed: the old files go back. Should the commit not even be
// turned into an undo, it is finished instead, and either way what could not be done is left
// to the folder's next recovery, which the reason says.
QString FileReplacement::settleFailedCommit(const CommitRecord &record, const QString &reason)
{
    const QByteArray undo = CommitRecord::undoNameOf(record.commit());
    if (m_calls.rename(record.commit().constData(), undo.constData()) == 0) {
        CommitRecord::syncFolder(m_calls, record.folders().front());
        if (!record.rollBack(m_calls))
            return QCoreApplication::translate("FileReplacement", "%1; the old files are put back when the folder is next opened").arg(reason);
        record.removeAll(m_calls);
        return reason;
    }
    if (!record.rollForward(m_calls))
        return QCoreApplication::translate("FileReplacement", "%1; the new files are put in place when the folder is next opened").arg(reason);
    record.removeAll(m_calls);
    m_systemError = 0;
    return {};
}

QString replaceFile(const QString &path, QByteArrayView bytes)
{
    FileReplacement replacement;
    replacement.add(path, bytes.toByteArray());
    return replacement.commit();
}
