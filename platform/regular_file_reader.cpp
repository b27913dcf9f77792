/*
 * Opens a path only if it names a regular file, then reads it in bounded pieces. Failures go
 * through fail(), which keeps the kind of problem and the errno and closes the descriptor. A
 * negative descriptor is the mark of a closed reader, on which read() returns nothing, so callers
 * tell failure from an empty file by problem().
 */
#include "platform/regular_file_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 Chunk = 64 * 1024;

RegularFileReader::Problem problemOf(int error, const QString &path)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return RegularFileReader::Problem::NoAccess;
    case ENOTDIR:
        return RegularFileReader::Problem::FolderMissing;
    // The system gives ENOENT for a missing file and a missing folder alike, so the folder is
    // looked up by itself.
    case ENOENT: {
        struct stat folder;
        const QByteArray name = QFile::encodeName(QFileInfo(path).absolutePath());
        return ::stat(name.constData(), &folder) == 0 && S_ISDIR(folder.st_mode)
            ? RegularFileReader::Problem::Missing
            : RegularFileReader::Problem::FolderMissing;
    }
    default:
        return RegularFileReader::Problem::Failed;
    }
}

} // namespace

RegularFileReader::RegularFileReader(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::stat(name.constData(), &status) != 0) {
        // Saved at once, because problemOf() may call stat, which can overwrite errno.
        const int error = errno;
        fail(problemOf(error, path), error);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        fail(Problem::NotRegular, 0);
        return;
    }
    // Not blocking, should a FIFO have taken the file's place since.
    m_descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_descriptor < 0) {
        const int error = errno;
        fail(problemOf(error, path), error);
        return;
    }
    // Asks the open descriptor, not the path, which may name another file by now.
    if (::fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        fail(Problem::NotRegular, 0);
}

RegularFileReader::~RegularFileReader()
{
    close();
}

void RegularFileReader::close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

QString RegularFileReader::errorString() const
{
    if (m_problem == Problem::NotRegular)
        return QCoreApplication::translate("InputFile", "it is not a regular file");
    return QString::fromStdString(std::generic_category().message(m_error));
}

QByteArray RegularFileReader::read(qint64 maxBytes)
{
    QByteArray bytes;
    if (m_descriptor < 0 || maxBytes <= 0)
        return bytes;
    // The file's size is only a hint (files of /proc say 0); one byte more finds its end
    // without growing the buffer.
    struct stat status;
    const off_t at = ::lseek(m_descriptor, 0, SEEK_CUR);
    qint64 expected = Chunk;
    // With 1000 bytes left the buffer gets 1001: one read fills 1000, the next has room for one
    // byte, gets 0 and ends the loop.
    if (::fstat(m_descriptor, &status) == 0 && at >= 0 && status.st_size > at)
        expected = status.st_size - at + 1;
    bytes.resize(static_cast<qsizetype>(std::min(maxBytes, expected)));
    qint64 filled = 0;
    while (filled < maxBytes) {
        if (filled == bytes.size()) {
            // Doubles the buffer, by at least one chunk, but never past maxBytes: 64 KiB, 128 KiB,
            // 256 KiB.
            const qint64 grown = std::min(maxBytes, filled + std::max(filled, Chunk));
            bytes.resize(static_cast<qsizetype>(grown));
        }
        const ssize_t n = ::read(m_descriptor, bytes.data() + filled,
                                 static_cast<size_t>(bytes.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // The bytes read before the error are still returned, so a caller must look at
            // problem() before using them.
            fail(Problem::Failed, errno);
            break;
        }
        if (n == 0)
            break;
        filled += n;
    }
    bytes.resize(static_cast<qsizetype>(filled));
    return bytes;
}

void RegularFileReader::fail(Problem problem, int error)
{
    m_problem = problem;
    m_error = error;
    close();
}
