/*
 * Looks for the samples folder once, at construction, and later weighs it against the current
 * folder, which wins when it holds a *.hy3 file.
 */
#include "app/installed_data.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool holdsFareFile(const QString &folder)
{
    return !QDir(folder).entryList({QStringLiteral("*.hy3")}, QDir::Files).isEmpty();
}

} // namespace

InstalledData::InstalledData(const QString &executableFolder, const QString &dataFromExecutable)
{
    const QString samples = QDir(executableFolder).filePath(dataFromExecutable + u"/samples");
    // Otherwise the member stays empty, which startFolder() takes as nothing installed.
    if (QFileInfo(samples).isDir())
        m_samplesFolder = QDir::cleanPath(QFileInfo(samples).absoluteFilePath());
}

QString InstalledData::samplesFolder() const
{
    return m_samplesFolder;
}

QString InstalledData::startFolder(const QString &currentFolder) const
{
    if (m_samplesFolder.isEmpty() || holdsFareFile(currentFolder))
        return currentFolder;
    return m_samplesFolder;
}
