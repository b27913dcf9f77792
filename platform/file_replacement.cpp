#include "platform/file_replacement.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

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

// Systems and file systems without unnamed files answer O_TMPFILE with one of these.
bool lacksUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// The bytes of one target on their way to it. Until renamed they live in an unnamed file in the
// target's folder or, where the system has none, under a hidden name that is removed unless it
// took the target's place. After the first failure every step does nothing.
class PendingFile
{
public:
    explicit PendingFile(const QString &target)
        : m_target(target)
    {
        const QByteArray folder = QFile::encodeName(QFileInfo(target).path());
        m_descriptor = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_descriptor >= 0)
            return;
        if (!lacksUnnamedFiles(errno)) {
            check(-1);
            return;
        }
        m_descriptor = createHidden([](const QByteArray &name) {
            return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        });
    }

    ~PendingFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_hiddenName.isEmpty() && !m_renamed)
            ::unlink(m_hiddenName.constData());
    }

    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    int error() const { return m_error; }
    const QString &target() const { return m_target; }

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
            const ssize_t n = ::write(m_descriptor, at, static_cast<size_t>(left));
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
            check(::fsync(m_descriptor));
    }

    // An unnamed file gets its hidden name only once every file of the result is on the disk,
    // so that a kill before then leaves nothing behind.
    void name()
    {
        if (m_error == 0 && m_hiddenName.isEmpty()) {
            const QByteArray open = "/proc/self/fd/" + QByteArray::number(m_descriptor);
            createHidden([&open](const QByteArray &name) {
                return ::linkat(AT_FDCWD, open.constData(), AT_FDCWD, name.constData(),
                                AT_SYMLINK_FOLLOW);
            });
        }
        const int closed = ::close(m_descriptor);
        m_descriptor = -1;
        check(closed);
    }

    void renameOver()
    {
        const QByteArray targetName = QFile::encodeName(m_target);
        if (m_error == 0 && check(::rename(m_hiddenName.constData(), targetName.constData())))
            m_renamed = true;
    }

private:
    // Tries fresh hidden names beside the target until make does not find one taken.
    template<typename Make>
    int createHidden(Make make)
    {
        const QFileInfo info(m_target);
        const QString stem = info.path() + u"/." + info.fileName() + u'.';
        int result = -1;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const quint32 tag = QRandomGenerator::global()->generate();
            const QByteArray name = QFile::encodeName(stem + QString::number(tag, 36));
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

    QString m_target;
    QByteArray m_hiddenName;
    int m_descriptor = -1;
    int m_error = 0;
    bool m_renamed = false;
};

void syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).path());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

void FileReplacement::add(const QString &path, QByteArray bytes)
{
    m_files.push_back({path, std::move(bytes)});
}

QString FileReplacement::commit()
{
    m_systemError = 0;
    const auto failure = [this](const QString &path, int error, const QString &reason) -> QString {
        m_systemError = error;
        return u"cannot write " + path + u": " + reason;
    };

    std::vector<std::unique_ptr<PendingFile>> pending;
    for (const File &file : m_files) {
        const QByteArray name = QFile::encodeName(file.path);
        struct stat status;
        const bool exists = ::stat(name.constData(), &status) == 0;
        if (!exists && errno != ENOENT)
            return failure(file.path, errno, reasonOf(errno));
        // A link to nothing is there too, and is no regular file either.
        if (exists ? !S_ISREG(status.st_mode) : ::lstat(name.constData(), &status) == 0)
            return failure(file.path, 0, QStringLiteral("it is not a regular file"));

        const QString target = exists ? QFileInfo(file.path).canonicalFilePath() : file.path;
        auto written = std::make_unique<PendingFile>(target);
        if (exists)
            written->setMode(status.st_mode & 07777);
        written->write(file.bytes);
        written->finish();
        if (written->error() != 0)
            return failure(file.path, written->error(), reasonOf(written->error()));
        pending.push_back(std::move(written));
    }

    const auto failed = [&](std::size_t index) -> QString {
        return failure(m_files[index].path, pending[index]->error(),
                       reasonOf(pending[index]->error()));
    };
    for (std::size_t index = 0; index < pending.size(); ++index) {
        pending[index]->name();
        if (pending[index]->error() != 0)
            return failed(index);
    }
    for (std::size_t index = 0; index < pending.size(); ++index) {
        pending[index]->renameOver();
        if (pending[index]->error() != 0)
            return failed(index);
        syncFolderOf(pending[index]->target());
    }
    return {};
}

QString replaceFile(const QString &path, QByteArrayView bytes)
{
    FileReplacement replacement;
    replacement.add(path, bytes.toByteArray());
    return replacement.commit();
}
