/*
 * Gives the bytes of a feed's files by bare name, so that the table readers need not know whether
 * they come from a folder or a zip archive. open() settles which of the two it is: m_isFolder is
 * set for a folder, and m_archive stays open until the destructor for a zip. read() then follows
 * that choice on each call.
 */
#include "tools/gtfs_feed_files.h"

#include "tools/input_file.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace {

// A timetable of a large operator runs to a few hundred megabytes; more is no feed.
constexpr qint64 MaxFileBytes = 1024LL * 1024 * 1024;

} // namespace

std::unique_ptr<GtfsFeedFiles> GtfsFeedFiles::open(const QString &path, QString *error)
{
    std::unique_ptr<GtfsFeedFiles> files(new GtfsFeedFiles);
    files->m_path = path;
    const QFileInfo info(path);
    if (info.isDir()) {
        files->m_isFolder = true;
        return files;
    }
    if (!info.isFile()) {
        *error = u"cannot read " + path + u": it is neither a zip file nor a folder";
        return nullptr;
    }
    int code = 0;
    files->m_archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!files->m_archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        *error = u"cannot read " + path + u" as a zip file: "
            + QString::fromUtf8(zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return nullptr;
    }
    return files;
}

GtfsFeedFiles::~GtfsFeedFiles()
{
    // A folder, or an archive that did not open, leaves m_archive null. zip_discard closes without
    // writing anything back.
    if (m_archive)
        zip_discard(m_archive);
}

std::optional<QByteArray> GtfsFeedFiles::read(const QString &name, QString *error) const
{
    // Callers tell a missing file from a failed read by whether *error is empty, so an old message
    // must not linger.
    error->clear();
    if (m_isFolder) {
        const QString path = m_path + u'/' + name;
        if (!QFileInfo::exists(path))
            return std::nullopt;
        return readInputFile(path, MaxFileBytes, QStringLiteral("1 GiB"), error);
    }
    // ZIP_FL_NODIR compares only the last part of the path, so "stops.txt" also finds
    // "feed/stops.txt".
    const zip_int64_t index
        = zip_name_locate(m_archive, name.toUtf8().constData(), ZIP_FL_NOCASE | ZIP_FL_NODIR);
    if (index < 0)
        return std::nullopt;
    const QString failure = u"cannot read " + name + u" in " + m_path + u": ";
    zip_stat_t status;
    zip_stat_init(&status);
    // The buffer is sized from the archive's entry, so an entry without a known size cannot be
    // read.
    if (zip_stat_index(m_archive, static_cast<zip_uint64_t>(index), 0, &status) != 0
        || !(status.valid & ZIP_STAT_SIZE)) {
        *error = failure + QString::fromUtf8(zip_strerror(m_archive));
        return std::nullopt;
    }
    if (status.size > static_cast<zip_uint64_t>(MaxFileBytes)) {
        *error = failure + u"it is larger than 1 GiB";
        return std::nullopt;
    }
    zip_file_t *file = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        *error = failure + QString::fromUtf8(zip_strerror(m_archive));
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(status.size), Qt::Uninitialized);
    qsizetype done = 0;
    // zip_fread may deliver less than asked for, so it is called until the buffer is full. An
    // empty file skips the loop and counts as complete.
    while (done < bytes.size()) {
        const zip_int64_t n = zip_fread(file, bytes.data() + done,
                                        static_cast<zip_uint64_t>(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    const bool complete = done == bytes.size();
    // The message has to be fetched before zip_fclose releases the file it belongs to.
    if (!complete)
        *error = failure + QString::fromUtf8(zip_file_strerror(file));
    zip_fclose(file);
    if (!complete)
        return std::nullopt;
    return bytes;
}
