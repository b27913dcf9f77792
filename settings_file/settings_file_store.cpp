/*
 * Reads and replaces the settings file, turning each way it can fail into one of the platform's
 * codes with a description. Both directions hand back an Outcome, whose code stays 0 on success;
 * only a successful read fills its bytes.
 */
#include "settings_file/settings_file_store.h"

#include "platform/file_replacement.h"
#include "platform/regular_file_reader.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <QBuffer>

namespace {

// Far beyond the longest file the layout allows (every string 65535 bytes).
constexpr qint64 ReadBound = 2 * 1024 * 1024;

} // namespace

SettingsFileStore::Outcome SettingsFileStore::read(const QString &path)
{
    RegularFileReader reader(path);
    switch (reader.problem()) {
    case RegularFileReader::Problem::None:
        break;
    // A folder not made yet is a first run as much as a missing file.
    case RegularFileReader::Problem::Missing:
    case RegularFileReader::Problem::FolderMissing:
        return {FileNotFound, reader.errorString(), {}};
    case RegularFileReader::Problem::NotRegular:
        return {BadFileName, reader.errorString(), {}};
    case RegularFileReader::Problem::NoAccess:
        return {PathAccessError, reader.errorString(), {}};
    case RegularFileReader::Problem::Failed:
        return {DeviceError, reader.errorString(), {}};
    }
    Outcome outcome;
    outcome.bytes = reader.read(ReadBound);
    // Opening can succeed and reading still fail, so the problem is asked for again; bytes read up
    // to then are dropped.
    if (reader.problem() != RegularFileReader::Problem::None)
        return {DeviceError, reader.errorString(), {}};
    return outcome;
}

SettingsFileStore::Outcome SettingsFileStore::write(const QString &path,
                                                    const std::function<bool(QIODevice &)> &fill)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return {PathAccessError, QStringLiteral("cannot make the folder ") + folder, {}};
    // The contents are gathered in memory first, so when fill returns false the file on disk has
    // not been touched.
    QBuffer settings;
    settings.open(QIODevice::WriteOnly);
    if (!fill(settings))
        return {DeviceError, settings.errorString(), {}};
    FileReplacement replacement;
    replacement.add(path, settings.data());
    const QString failure = replacement.commit();
    if (failure.isEmpty())
        return {};
    const int error = replacement.systemError();
    // Errors about reaching the place become 75, the rest 57: a read-only file system (EROFS)
    // gives 75, a full disk (ENOSPC) 57.
    const bool noAccess = error == EACCES || error == EPERM || error == EROFS || error == ENOENT;
    return {noAccess ? PathAccessError : DeviceError, failure, {}};
}
