#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

struct zip;

// The files of a feed, from a zip archive or from a folder holding them. Publishers zip the
// files either at the top or inside one folder; both are found by their bare name.
class GtfsFeedFiles
{
public:
    // Null, and in *error why, when path is neither a readable zip nor a folder.
    static std::unique_ptr<GtfsFeedFiles> open(const QString &path, QString *error);
    ~GtfsFeedFiles();
    GtfsFeedFiles(const GtfsFeedFiles &) = delete;
    GtfsFeedFiles &operator=(const GtfsFeedFiles &) = delete;

    // The whole file; no bytes and an empty *error when the feed has no such file.
    std::optional<QByteArray> read(const QString &name, QString *error) const;

private:
    GtfsFeedFiles() = default;

    QString m_path;
    bool m_isFolder = false;
    zip *m_archive = nullptr;
};
