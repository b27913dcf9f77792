/*
 * Checks which folder the program starts in: the installed samples, or the folder it was started
 * from when that one holds a fare file or no samples are installed. Each row of the table lays out
 * a small tree in a temporary folder, asks InstalledData for both folders and compares the paths
 * as text.
 */
#include "app/installed_data.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct StartCase
{
    const char *name;
    bool installed;
    const char *fileWhereStarted;  // nullptr: the folder is empty
    bool startsInSamples;
};

class StartFolder : public ::testing::TestWithParam<StartCase>
{
protected:
    // A failed ASSERT returns from this helper only; the test that called it runs on and is marked
    // as failed.
    void touch(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    QTemporaryDir m_root;
};

// An installed tree: prefix/bin/unario and prefix/share/unario/samples/12.hy3.
TEST_P(StartFolder, IsTheSamplesOnlyWhereTheFolderStartedInHoldsNoFareFile)
{
    const StartCase &row = GetParam();
    const QDir root(m_root.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("prefix/bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("home")));
    if (row.installed) {
        ASSERT_TRUE(root.mkpath(QStringLiteral("prefix/share/unario/samples")));
        touch(root.filePath(QStringLiteral("prefix/share/unario/samples/12.hy3")));
    }
    const QString home = root.filePath(QStringLiteral("home"));
    if (row.fileWhereStarted)
        touch(home + u'/' + QString::fromUtf8(row.fileWhereStarted));

    // From prefix/bin the relative part leads to prefix/share/unario. The expected paths hold no
    // "..", so a path merely joined together would not compare equal.
    const InstalledData data(root.filePath(QStringLiteral("prefix/bin")), QStringLiteral("../share/unario"));
    const QString samples = root.filePath(QStringLiteral("prefix/share/unario/samples"));
    EXPECT_EQ(data.samplesFolder(), row.installed ? samples : QString());
    EXPECT_EQ(data.startFolder(home), row.startsInSamples ? samples : home);
}

INSTANTIATE_TEST_SUITE_P(, StartFolder, ::testing::Values(
    StartCase{"EmptyFolderInstalled", true, nullptr, true},
    StartCase{"OwnFareFileKept", true, "305.hy3", false},
    StartCase{"OnlyAnnouncementsAreNoFareFile", true, "12tp.csv", true},
    StartCase{"NotInstalledStaysWhereStarted", false, nullptr, false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
