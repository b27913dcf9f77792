#pragma once

#include <QIODevice>
#include <QString>

#include <functional>
#include <memory>

class LibzipFunctions;
struct zip;

// The files of a feed, from a zip archive or from a folder holding them. Publishers zip the
// files either at the top or inside one folder; both are found by their bare name.
class GtfsFeedFiles
{
public:
    // Null, and in *error why, when path is neither a readable zip nor a folder.
    static std::unique_ptr<GtfsFeedFiles> open(const QString &path, QString *error);
    // The same, reading a zip with the zip library of that name rather than the installed one.
    static std::unique_ptr<GtfsFeedFiles> open(const QString &path, QString *error,
                                               const char *zipLibrary);
    ~GtfsFeedFiles();
    GtfsFeedFiles(const GtfsFeedFiles &) = delete;
    GtfsFeedFiles &operator=(const GtfsFeedFiles &) = delete;

    // The file, to be read a piece at a time (a member of the archive is inflated as it is
    // read). Null and an empty *error when the feed has no such file; null and in *error why
    // when it cannot be read or says it holds more than maxBytes ("cannot read NAME in FEED: it
    // is larger than 256 MiB"). A read fails once more than maxBytes came out, whatever the
    // archive said; the device's errorString() is then the whole message.
    std::unique_ptr<QIODevice> openFile(const QString &name, qint64 maxBytes, QString *error) const;

    // The size the feed gives its file, unpacked; 0 for a file it lacks.
    qint64 sizeOf(const QString &name) const;
    // Told the bytes each later read of a file of the feed gave; answering false fails that read
    // with stopMessage as its whole error, so a long reading can be called off between pieces.
    void watchReads(std::function<bool(qint64 bytes)> watcher, const QString &stopMessage);

private:
    GtfsFeedFiles() = default;

    std::unique_ptr<QIODevice> openInFolder(const QString &name, qint64 maxBytes,
                                            QString *error) const;
    std::unique_ptr<QIODevice> openInArchive(const QString &name, qint64 maxBytes,
                                             QString *error) const;

    QString m_path;
    std::function<bool(qint64 bytes)> m_watcher;
    QString m_stopMessage;
    bool m_isFolder = false;
    std::shared_ptr<const LibzipFunctions> m_zip;
    zip *m_archive = nullptr;
};
