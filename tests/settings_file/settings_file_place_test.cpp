/*
 * Checks which path the settings file is read from and written to, given the executable's folder,
 * the base name, a flag and a config folder. With the flag true both paths lie beside the
 * executable. With it false, writes go to the config folder, and reads do too once a file exists
 * there. The last two tests reach the real environment through XDG_CONFIG_HOME, so each first
 * makes a KeptConfigHome, which puts the variable back at scope end.
 */
#include "settings_file/settings_file_place.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SettingsFilePlace, NamesTheFileAfterTheExecutableWithoutDoublingASeparator)
{
    struct Case
    {
        const char16_t *folder;
        const char16_t *expected;
    };
    // The root, the drive root and the last folder already end in a separator, so plain joining
    // would give "//panel.in4" for the second case.
    const Case cases[] = {
        {u"/opt/sim", u"/opt/sim/panel.in4"},
        {u"/", u"/panel.in4"},
        {u"D:\\", u"D:\\panel.in4"},
        {u"/opt/sim/", u"/opt/sim/panel.in4"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SettingsFilePlace::fileName(QString::fromUtf16(c.folder), QStringLiteral("panel")),
                  QString::fromUtf16(c.expected));
    }
}

TEST(SettingsFilePlace, KeepsTheFileBesideAWritableExecutable)
{
    const SettingsFilePlace place(QStringLiteral("/opt/sim"), QStringLiteral("unario"), true,
                                  QStringLiteral("/home/u/.config/unario"));
    EXPECT_EQ(place.readPath(), QStringLiteral("/opt/sim/unario.in4"));
    EXPECT_EQ(place.writePath(), QStringLiteral("/opt/sim/unario.in4"));
}

TEST(SettingsFilePlace, WritesAnInstalledProgramsFileInTheConfigFolderAndReadsItFromThereFirst)
{
    QTemporaryDir config;
    const QString installed = QStringLiteral("/usr/bin");
    // The config folder is still empty, so reading falls back to the executable's folder while
    // writing already goes to the config folder.
    const SettingsFilePlace before(installed, QStringLiteral("unario"), false, config.path());
    EXPECT_EQ(before.writePath(), config.filePath(QStringLiteral("unario.in4")));
    EXPECT_EQ(before.readPath(), QStringLiteral("/usr/bin/unario.in4"));

    QFile file(config.filePath(QStringLiteral("unario.in4")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Built anew once the file exists, so the check does not depend on an earlier object looking
    // at the disk again.
    const SettingsFilePlace after(installed, QStringLiteral("unario"), false, config.path());
    EXPECT_EQ(after.readPath(), config.filePath(QStringLiteral("unario.in4")));
}

// XDG_CONFIG_HOME as it was before the test, whatever the test sets.
class KeptConfigHome
{
public:
    KeptConfigHome() : m_saved(qgetenv("XDG_CONFIG_HOME")) {}
    ~KeptConfigHome()
    {
        // A null array means the variable was unset; one set to an empty value comes back empty
        // but not null, and is set again.
        if (m_saved.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_saved);
    }
    KeptConfigHome(const KeptConfigHome &) = delete;
    KeptConfigHome &operator=(const KeptConfigHome &) = delete;

private:
    QByteArray m_saved;
};

TEST(SettingsFilePlace, AnInstalledProgramWritesIntoTheConfigFolderWhereItCouldWriteBesideItself)
{
    // Must come before the first qputenv, or the test's own value would be saved and restored.
    const KeptConfigHome kept;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString baseName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString beside = QCoreApplication::applicationDirPath() + u'/' + baseName + u".in4";
    const QString configured = config.path() + u"/unario/" + baseName + u".in4";
    EXPECT_EQ(SettingsFilePlace::ofThisProgram(false).writePath(), beside);
    // Here true selects the config folder, the reverse of the constructor's flag, where true keeps
    // the file beside the executable.
    EXPECT_EQ(SettingsFilePlace::ofThisProgram(true).writePath(), configured);
}

TEST(SettingsFilePlace, FindsTheConfigFolderFromXdgConfigHomeElseTheHomeFolder)
{
    const KeptConfigHome kept;
    qputenv("XDG_CONFIG_HOME", "/tmp/cfg");
    EXPECT_EQ(SettingsFilePlace::configFolder(), QStringLiteral("/tmp/cfg/unario"));
    // A relative value is not to be used.
    qputenv("XDG_CONFIG_HOME", "cfg");
    EXPECT_EQ(SettingsFilePlace::configFolder(), QDir::homePath() + u"/.config/unario");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFilePlace::configFolder(), QDir::homePath() + u"/.config/unario");
}

} // namespace
