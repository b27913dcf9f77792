/*
 * Checks that replacing files either succeeds completely or leaves the folder as it was. An empty
 * string from replaceFile() or commit() means success, any other text is the reason for the
 * failure. Failures that need a full disk or a killed process are produced in a separate probe
 * program under a file-size limit, so the test process itself is not affected. After most
 * operations the folder is listed to show that no temporary file remains.
 */
#include "platform/file_replacement.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class FileReplacementTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Hidden and system entries are included so that a leftover temporary file is seen whatever
    // its name. The list comes sorted by name.
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                            | QDir::NoDotAndDotDot);
    }

    // The probe replaces each PATH with SIZE bytes under a file-size limit of limit bytes;
    // when the limit's signal is not ignored, passing the limit kills it in mid-write.
    static QProcess::ExitStatus runProbe(const QStringList &pathsAndSizes, rlim_t limit,
                                         bool limitSignalKills, QByteArray *standardError = nullptr)
    {
        QProcess process;
        // Runs in the child process before the probe program is loaded; the limit and an ignored
        // signal both carry over into it. With SIGXFSZ ignored, a write past the limit fails with
        // an error that the probe can report.
        process.setChildProcessModifier([limit, limitSignalKills] {
            std::signal(SIGXFSZ, limitSignalKills ? SIG_DFL : SIG_IGN);
            const rlimit bound{limit, limit};
            setrlimit(RLIMIT_FSIZE, &bound);
        });
        process.start(QStringLiteral(UNARIO_REPLACE_FILE_PROBE), pathsAndSizes);
        EXPECT_TRUE(process.waitForFinished(30000));
        if (standardError)
            *standardError = process.readAllStandardError();
        return process.exitStatus();
    }

    QTemporaryDir m_dir;
};

TEST_F(FileReplacementTest, WritesANewFileAndReplacesAnOldOneKeepingItsMode)
{
    EXPECT_EQ(replaceFile(path(u"new.txt"_s), "fresh"), QString());
    EXPECT_EQ(readFile(path(u"new.txt"_s)), QByteArray("fresh"));

    const QString old = writeFile(u"old.txt"_s, "a longer old text");
    // Mode 0640 differs from the usual 0644 of a new file, so a replacement that did not copy the
    // mode would be noticed.
    ASSERT_EQ(::chmod(QFile::encodeName(old).constData(), 0640), 0);
    EXPECT_EQ(replaceFile(old, "short"), QString());
    EXPECT_EQ(readFile(old), QByteArray("short"));
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(old).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), QStringList({u"new.txt"_s, u"old.txt"_s}));
}

TEST_F(FileReplacementTest, ALinkIsFollowedAndStays)
{
    const QString target = writeFile(u"target.txt"_s, "old");
    ASSERT_TRUE(QFile::link(target, path(u"link.txt"_s)));
    EXPECT_EQ(replaceFile(path(u"link.txt"_s), "new"), QString());
    EXPECT_EQ(readFile(target), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(path(u"link.txt"_s)).isSymLink());
}

struct RefusedTarget
{
    const char *name;
    const char *reason;
};

class RefusedTargets : public FileReplacementTest,
                       public ::testing::WithParamInterface<RefusedTarget>
{
};

TEST_P(RefusedTargets, AreLeftAsTheyAreAndSayWhy)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"folder"_s));
    // Opening a FIFO for writing blocks until a reader appears, so the target's type has to be
    // checked before it is opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(u"fifo"_s)).constData(), 0644), 0);
    // The link points to a name that does not exist; it is refused, and its target is not created.
    ASSERT_TRUE(QFile::link(path(u"nothing"_s), path(u"dangling"_s)));
    const QStringList before = entries();

    const QString target = path(QString::fromLatin1(GetParam().name));
    EXPECT_EQ(replaceFile(target, "bytes"),
              u"cannot write " + target + u": " + QString::fromLatin1(GetParam().reason));
    EXPECT_EQ(entries(), before);
}

// Test names may hold only letters, digits and underscores, so the path with a dash and a slash
// gets a name of its own.
INSTANTIATE_TEST_SUITE_P(
    Targets, RefusedTargets,
    ::testing::Values(RefusedTarget{"folder", "it is not a regular file"},
                      RefusedTarget{"fifo", "it is not a regular file"},
                      RefusedTarget{"dangling", "it is not a regular file"},
                      RefusedTarget{"no-folder/file", "No such file or directory"}),
    [](const auto &info) { return std::string(info.param.name == std::string("no-folder/file")
                                                  ? "missing_folder"
                                                  : info.param.name); });

TEST_F(FileReplacementTest, AFullDiskKeepsTheOldFileByteForByte)
{
    const QString old = writeFile(u"unario.in4"_s, QByteArray(608, 'o'));
    QByteArray error;
    EXPECT_EQ(runProbe({old, u"4096"_s}, 1024, false, &error), QProcess::NormalExit);
    EXPECT_TRUE(error.startsWith(QByteArray("cannot write " + QFile::encodeName(old) + ": File too large")))
        << error.toStdString();
    EXPECT_EQ(readFile(old), QByteArray(608, 'o'));
    EXPECT_EQ(entries(), QStringList{u"unario.in4"_s});
}

TEST_F(FileReplacementTest, OneFailedFileOfAResultReplacesNone)
{
    const QString fares = writeFile(u"12.hy3"_s, "old fares");
    const QString announcements = writeFile(u"12tp.csv"_s, "old announcements");
    // The first file, at 100 bytes, fits under the limit of 1024, and the second, at 4096, does
    // not. The first must still keep its old content, so no file may be replaced before all of
    // them are written.
    EXPECT_EQ(runProbe({fares, u"100"_s, announcements, u"4096"_s}, 1024, false),
              QProcess::NormalExit);
    EXPECT_EQ(readFile(fares), QByteArray("old fares"));
    EXPECT_EQ(readFile(announcements), QByteArray("old announcements"));
    EXPECT_EQ(entries(), QStringList({u"12.hy3"_s, u"12tp.csv"_s}));

    FileReplacement refused;
    refused.add(fares, "new fares");
    refused.add(path(u"no-folder/readings.csv"_s), "new readings");
    EXPECT_FALSE(refused.commit().isEmpty());
    EXPECT_EQ(readFile(fares), QByteArray("old fares"));
    EXPECT_EQ(entries(), QStringList({u"12.hy3"_s, u"12tp.csv"_s}));
}

TEST_F(FileReplacementTest, AWriteKilledInTheMiddleLeavesNothingBehind)
{
    const QString old = writeFile(u"route.png"_s, "old picture");
    // 1 << 20 is 1048576 bytes, far beyond the limit of 4096, so the signal kills the probe during
    // the first file. The second is never reached, and the listing shows that the half-written
    // data left no entry in the folder.
    EXPECT_EQ(runProbe({old, QString::number(1 << 20), path(u"second.png"_s), u"10"_s}, 4096,
                       true),
              QProcess::CrashExit);
    EXPECT_EQ(readFile(old), QByteArray("old picture"));
    EXPECT_EQ(entries(), QStringList{u"route.png"_s});
}

} // namespace
