#include "tools/output_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString reasonOf(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

// The file written beside the target; removed unless it has taken the target's place. After
// the first failure every step does nothing, so the caller asks once, at the end.
class PendingFile
{
public:
    explicit PendingFile(const QString &target)
    {
        const QFileInfo info(target);
        const QString stem = info.path() + u"/." + info.fileName() + u'.';
        for (int attempt = 0; attempt < 100; ++attempt) {
            const quint32 tag = QRandomGenerator::global()->generate();
            m_name = QFile::encodeName(stem + QString::number(tag, 36));
            // Made as any new file is made, 0666 less the user's mask.
            m_descriptor
                = ::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_descriptor >= 0 || errno != EEXIST)
                break;
        }
        check(m_descriptor);
        m_created = m_descriptor >= 0;
    }

    ~PendingFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (m_created && !m_renamed)
            ::unlink(m_name.constData());
    }

    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    // The errno of the step that failed, 0 while all went well.
    int error() const { return m_error; }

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
        if (m_error != 0)
            return;
        check(::fsync(m_descriptor));
        const int closed = ::close(m_descriptor);
        m_descriptor = -1;
        check(closed);
    }

    void renameOver(const QString &target)
    {
        const QByteArray targetName = QFile::encodeName(target);
        if (m_error == 0 && check(::rename(m_name.constData(), targetName.constData())))
            m_renamed = true;
    }

private:
    bool check(int result)
    {
        if (m_error == 0 && result < 0)
            m_error = errno;
        return m_error == 0;
    }

    QByteArray m_name;
    int m_descriptor = -1;
    int m_error = 0;
    bool m_created = false;
    bool m_renamed = false;
};

} // namespace

QString writeOutputFile(const QString &path, QByteArrayView bytes)
{
    const QString failure = u"cannot write " + path + u": ";
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    const bool exists = ::stat(name.constData(), &status) == 0;
    if (!exists && errno != ENOENT)
        return failure + reasonOf(errno);
    // A link to nothing is there too, and is no regular file either.
    if (exists ? !S_ISREG(status.st_mode) : ::lstat(name.constData(), &status) == 0)
        return failure + u"it is not a regular file";

    const QString target = exists ? QFileInfo(path).canonicalFilePath() : path;
    PendingFile pending(target);
    if (exists)
        pending.setMode(status.st_mode & 07777);
    pending.write(bytes);
    pending.finish();
    pending.renameOver(target);
    if (pending.error() != 0)
        return failure + reasonOf(pending.error());
    return {};
}
