#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// The settings file on disk. Reading takes a regular file only; writing replaces the file whole
// or not at all, so a failed or interrupted save leaves the previous settings as they were.
class SettingsFileStore
{
public:
    // The platform's failure codes the settings messages show.
    static constexpr int BadFileName = 52;
    static constexpr int FileNotFound = 53;
    static constexpr int DeviceError = 57;
    static constexpr int PathAccessError = 75;

    struct Outcome
    {
        int code = 0;  // 0 when it worked
        QString description;
        QByteArray bytes;  // what was read
    };

    static Outcome read(const QString &path);
    // fill writes the whole file into the device it is given; false when it could not.
    static Outcome write(const QString &path, const std::function<bool(QIODevice &)> &fill);
};
