/*
 * Opens a feed that is either a folder or a zip archive and hands out its files as sequential,
 * read-only devices. open() settles which of the two it is, and openFile() and sizeOf() branch on
 * that; libzip is loaded for an archive alone. A file's stated size is checked before a device is
 * made, and the device then counts what really comes out, so a false size does not get past the
 * limit. A null device with an empty error means the feed lacks the file, which callers have to
 * tell from a failure.
 */
#include "gtfs/gtfs_feed_files.h"

#include "gtfs/libzip_functions.h"
#include "platform/regular_file_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

// Uses the largest unit that divides the limit evenly, so the text is exact: 268435456 becomes 256
// MiB, one and a half GiB becomes 1536 MiB, and 1000 stays in bytes.
QString sizeText(qint64 bytes)
{
    constexpr qint64 MiB = 1024 * 1024;
    if (bytes % (1024 * MiB) == 0)
        return QCoreApplication::translate("GtfsFeed", "%1 GiB").arg(bytes / (1024 * MiB));
    if (bytes % MiB == 0)
        return QCoreApplication::translate("GtfsFeed", "%1 MiB").arg(bytes / MiB);
    return QCoreApplication::translate("GtfsFeed", "%1 bytes").arg(bytes);
}

// One file of the feed, a piece at each read, from the folder or inflated from the archive. The
// size an archive declares for a member is not checked by the library, so the bound is counted
// here.
class FeedFileDevice final : public QIODevice
{
public:
    struct Watch
    {
        // Asked after each piece that was read within the limit, an empty one at the end of the
        // file included; may be left unset.
        std::function<bool(qint64 bytes)> watcher;
        QString stopMessage;
    };

    FeedFileDevice(std::unique_ptr<RegularFileReader> file, const QString &failure, qint64 maxBytes,
                   Watch watch)
        : m_file(std::move(file))
        , m_failure(failure)
        , m_maxBytes(maxBytes)
        , m_watch(std::move(watch))
    {
        // Unbuffered, so QIODevice does not read ahead and the bytes counted are those the caller
        // asked for.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    FeedFileDevice(std::shared_ptr<const LibzipFunctions> zip, zip_file_t *member,
                   const QString &failure, qint64 maxBytes, Watch watch)
        : m_zip(std::move(zip))
        , m_member(member)
        , m_failure(failure)
        , m_maxBytes(maxBytes)
        , m_watch(std::move(watch))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    ~FeedFileDevice() override
    {
        // The fields are destroyed after this body, so m_zip still holds the library when the
        // member is closed. A device on a folder's file has no member to close.
        if (m_member)
            m_zip->fclose(m_member);
    }
    FeedFileDevice(const FeedFileDevice &) = delete;
    FeedFileDevice &operator=(const FeedFileDevice &) = delete;

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 count = 0;
        if (m_member) {
            count = m_zip->fread(m_member, data, static_cast<zip_uint64_t>(maxSize));
            if (count < 0)
                return fail(QString::fromUtf8(m_zip->fileStrerror(m_member)));
        } else {
            const QByteArray bytes = m_file->read(maxSize);
            if (m_file->problem() != RegularFileReader::Problem::None)
                return fail(m_file->errorString());
            count = bytes.size();
            std::memcpy(data, bytes.constData(), static_cast<size_t>(count));
        }
        m_total += count;
        // Exactly maxBytes passes; one byte more fails the whole piece, which the watcher is then
        // not told of.
        if (m_total > m_maxBytes)
            return fail(QCoreApplication::translate("GtfsFeed", "it is larger than %1").arg(sizeText(m_maxBytes)));
        // The stop message goes out without the failure prefix, since calling off a read is no
        // fault of the file.
        if (m_watch.watcher && !m_watch.watcher(count)) {
            setErrorString(m_watch.stopMessage);
            return -1;
        }
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 fail(const QString &why)
    {
        setErrorString(m_failure + why);
        return -1;
    }

    std::unique_ptr<RegularFileReader> m_file;
    std::shared_ptr<const LibzipFunctions> m_zip;
    zip_file_t *m_member = nullptr;
    QString m_failure; // "cannot read NAME in FEED: "
    qint64 m_maxBytes;
    Watch m_watch;
    qint64 m_total = 0;
};

} // namespace

std::unique_ptr<GtfsFeedFiles> GtfsFeedFiles::open(const QString &path, QString *error)
{
    return open(path, error, LibzipFunctions::installedLibrary);
}

std::unique_ptr<GtfsFeedFiles> GtfsFeedFiles::open(const QString &path, QString *error,
                                                   const char *zipLibrary)
{
    std::unique_ptr<GtfsFeedFiles> files(new GtfsFeedFiles);
    files->m_path = path;
    const QFileInfo info(path);
    // A folder returns before the library is loaded, so it can be read where libzip is not
    // installed; m_zip and m_archive then stay null.
    if (info.isDir()) {
        files->m_isFolder = true;
        return files;
    }
    if (!info.isFile()) {
        *error = QCoreApplication::translate("GtfsFeed", "cannot read %1: it is neither a zip file nor a folder").arg(path);
        return nullptr;
    }
    files->m_zip = LibzipFunctions::load(zipLibrary);
    const LibzipFunctions &zip = *files->m_zip;
    if (!zip.problem().isEmpty()) {
        *error = QCoreApplication::translate("GtfsFeed", "cannot read %1: %2").arg(path, zip.problem());
        return nullptr;
    }
    int code = 0;
    files->m_archive = zip.open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!files->m_archive) {
        // zip.open() gives a bare code. The text comes from an error object, which is released
        // only after the text has been copied into *error.
        zip_error_t zipError;
        zip.errorInitWithCode(&zipError, code);
        *error = QCoreApplication::translate("GtfsFeed", "cannot read %1 as a zip file: %2").arg(path, QString::fromUtf8(zip.errorStrerror(&zipError)));
        zip.errorFini(&zipError);
        return nullptr;
    }
    return files;
}

GtfsFeedFiles::~GtfsFeedFiles()
{
    // Discarding closes the archive without writing to it. The handle is null for a folder and
    // after a failed open.
    if (m_archive)
        m_zip->discard(m_archive);
}

std::unique_ptr<QIODevice> GtfsFeedFiles::openFile(const QString &name, qint64 maxBytes,
                                                   QString *error) const
{
    // Cleared first because a null result with an empty error is how a missing file is told.
    error->clear();
    return m_isFolder ? openInFolder(name, maxBytes, error) : openInArchive(name, maxBytes, error);
}

std::unique_ptr<QIODevice> GtfsFeedFiles::openInFolder(const QString &name, qint64 maxBytes,
                                                       QString *error) const
{
    const QString path = m_path + u'/' + name;
    const QString failure = QCoreApplication::translate("GtfsFeed", "cannot read %1: ").arg(path);
    auto file = std::make_unique<RegularFileReader>(path);
    switch (file->problem()) {
    case RegularFileReader::Problem::None:
        break;
    case RegularFileReader::Problem::Missing:
        // A link to nothing is a file the publisher meant to give.
        if (QFileInfo(path).isSymLink())
            *error = failure + QCoreApplication::translate("GtfsFeed", "it is a symbolic link to a file that does not exist");
        return nullptr;
    default:
        *error = failure + file->errorString();
        return nullptr;
    }
    // An early refusal by the size on disk; FeedFileDevice counts again, which catches a file that
    // grows while it is read.
    if (QFileInfo(path).size() > maxBytes) {
        *error = failure + QCoreApplication::translate("GtfsFeed", "it is larger than %1").arg(sizeText(maxBytes));
        return nullptr;
    }
    return std::make_unique<FeedFileDevice>(std::move(file), failure, maxBytes,
                                            FeedFileDevice::Watch{m_watcher, m_stopMessage});
}

std::unique_ptr<QIODevice> GtfsFeedFiles::openInArchive(const QString &name, qint64 maxBytes,
                                                        QString *error) const
{
    // Letter case and folders inside the archive are ignored, so stops.txt also finds
    // feed/Stops.txt. A name not found leaves *error empty.
    const zip_int64_t index
        = m_zip->nameLocate(m_archive, name.toUtf8().constData(), ZIP_FL_NOCASE | ZIP_FL_NODIR);
    if (index < 0)
        return nullptr;
    const QString failure = QCoreApplication::translate("GtfsFeed", "cannot read %1 in %2: ").arg(name, m_path);
    zip_stat_t status;
    m_zip->statInit(&status);
    if (m_zip->statIndex(m_archive, static_cast<zip_uint64_t>(index), 0, &status) != 0
        || !(status.valid & ZIP_STAT_SIZE)) {
        *error = failure + QString::fromUtf8(m_zip->strerror(m_archive));
        return nullptr;
    }
    // Compared as unsigned, so that a huge stated size cannot turn negative and slip under the
    // limit.
    if (status.size > static_cast<zip_uint64_t>(maxBytes)) {
        *error = failure + QCoreApplication::translate("GtfsFeed", "it is larger than %1").arg(sizeText(maxBytes));
        return nullptr;
    }
    zip_file_t *member = m_zip->fopenIndex(m_archive, static_cast<zip_uint64_t>(index), 0);
    if (!member) {
        *error = failure + QString::fromUtf8(m_zip->strerror(m_archive));
        return nullptr;
    }
    return std::make_unique<FeedFileDevice>(m_zip, member, failure, maxBytes,
                                            FeedFileDevice::Watch{m_watcher, m_stopMessage});
}

qint64 GtfsFeedFiles::sizeOf(const QString &name) const
{
    if (m_isFolder) {
        const QFileInfo info(m_path + u'/' + name);
        return info.isFile() ? info.size() : 0;
    }
    const zip_int64_t index
        = m_zip->nameLocate(m_archive, name.toUtf8().constData(), ZIP_FL_NOCASE | ZIP_FL_NODIR);
    zip_stat_t status;
    m_zip->statInit(&status);
    // 0 also covers a member whose size the archive does not give, so it does not prove that the
    // file is missing.
    if (index < 0 || m_zip->statIndex(m_archive, static_cast<zip_uint64_t>(index), 0, &status) != 0
        || !(status.valid & ZIP_STAT_SIZE))
        return 0;
    return static_cast<qint64>(status.size);
}

void GtfsFeedFiles::watchReads(std::function<bool(qint64 bytes)> watcher, const QString &stopMessage)
{
    // A device copies both when it is opened, so files already open keep the watcher they had.
    m_watcher = std::move(watcher);
    m_stopMessage = stopMessage;
}
