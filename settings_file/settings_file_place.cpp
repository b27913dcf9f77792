/*
 * Settles where settings are read and where they are written when the object is built, and keeps
 * both paths unchanged afterwards. ofThisProgram gathers the facts about the running program and
 * leaves the choice to the public constructor, while at skips the choice and uses one path for
 * both.
 */
#include "settings_file/settings_file_place.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

QString SettingsFilePlace::fileName(const QString &folder, const QString &baseName)
{
    // A backslash counts as a separator too, so "C:\" and "app" give "C:\app.in4".
    const bool separated = folder.endsWith(u'/') || folder.endsWith(u'\\');
    return folder + (separated ? u"" : u"/") + baseName + u".in4";
}

QString SettingsFilePlace::configFolder()
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset, empty or relative value is not absolute, so each falls back to the home folder.
    const QString base = QDir::isAbsolutePath(configHome) ? configHome
                                                          : QDir::homePath() + u"/.config";
    return base + (base.endsWith(u'/') ? u"" : u"/") + u"unario";
}

SettingsFilePlace::SettingsFilePlace(const QString &executableFolder, const QString &baseName,
                                     bool executableFolderWritable, const QString &configFolder)
{
    const QString beside = fileName(executableFolder, baseName);
    if (executableFolderWritable) {
        m_readPath = m_writePath = beside;
        return;
    }
    m_writePath = fileName(configFolder, baseName);
    // Tested once: after a first save creates the file, this object still reads from beside the
    // executable.
    m_readPath = QFileInfo::exists(m_writePath) ? m_writePath : beside;
}

SettingsFilePlace SettingsFilePlace::ofThisProgram(bool installed)
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString baseName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const bool writable = !installed && ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
    return {folder, baseName, writable, configFolder()};
}

SettingsFilePlace SettingsFilePlace::at(const QString &path)
{
    SettingsFilePlace place;
    place.m_readPath = place.m_writePath = path;
    return place;
}
