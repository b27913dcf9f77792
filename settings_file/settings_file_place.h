#pragma once

#include <QString>

// Where the settings file is read and written: beside the executable, named after it, or in the
// user's configuration folder when the executable's folder cannot be written (an installed
// program). A file there is read first; one beside the executable is the fallback.
class SettingsFilePlace
{
public:
    // folder, a separator unless the folder ends in one (a drive root), baseName and ".in4".
    static QString fileName(const QString &folder, const QString &baseName);
    // $XDG_CONFIG_HOME/unario when that is an absolute path, else ~/.config/unario.
    static QString configFolder();

    SettingsFilePlace(const QString &executableFolder, const QString &baseName,
                      bool executableFolderWritable, const QString &configFolder);
    // The running program's place. An installed one writes into the configuration folder even
    // where it could write beside itself, as a program run by root could into /usr/bin.
    static SettingsFilePlace ofThisProgram(bool installed);
    // One file, read and written where it is.
    static SettingsFilePlace at(const QString &path);

    const QString &readPath() const { return m_readPath; }
    const QString &writePath() const { return m_writePath; }

private:
    SettingsFilePlace() = default;

    QString m_readPath;
    QString m_writePath;
};
