/*
 * Tests the way from a drop or a file picker to an open import window and on to an imported route.
 * The fixture writes the city() feed both as a zip and as a folder, shows two plain widgets as
 * console and panel, and gives FeedOpening fakes for messages and pickers and a callback that
 * collects the imported routes. Results may come after the call that starts the work, so the tests
 * poll with qWaitFor() before they check them.
 */
#include "gtfs_window/feed_opening.h"

#include "main_window/frame_place.h"
#include "settings/current_settings.h"
#include "support/child_widget.h"
#include "tests/console/console_fakes.h"
#include "tests/gtfs/gtfs_test_feed.h"
#include "tests/settings/fake_pickers.h"

#include <QDir>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class FeedOpeningTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GtfsTestFeed::city().writeZip(folder.filePath(u"feed.zip"_s)));
        ASSERT_TRUE(GtfsTestFeed::city().writeFolder(folder.filePath(u"feed"_s)));
        // Opening it for writing is enough to create the file, which stays empty and stands for
        // something that is no feed.
        QFile text(folder.filePath(u"notes.txt"_s));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        console.show();
        panel.show();
    }
    // Jobs in the pool may still be using the folder, so they have to finish before the members
    // are destroyed.
    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

    std::unique_ptr<QMimeData> urls(const QStringList &paths) const
    {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> list;
        // An entry with a scheme is kept as it is; any other becomes a file URL inside the
        // temporary folder, whether or not that file exists.
        for (const QString &path : paths)
            list << (path.contains(u"://"_s) ? QUrl(path) : QUrl::fromLocalFile(folder.filePath(path)));
        data->setUrls(list);
        return data;
    }

    QTemporaryDir folder;
    QWidget console;
    QWidget panel;
    CurrentSettings options;
    FakeMessageBox messages;
    FakePickers pickers;
    QStringList imported;
    // Declared last because it is given the members above: it is built after them and destroyed
    // before them.
    FeedOpening opening{console, panel, options, messages, pickers,
                        [this](const QString &route) { imported << route; }};
};

struct DropCase
{
    const char *name;
    QStringList paths;
    QString accepted; // relative to the folder, empty when refused
};

// Adds the parameter to the plain fixture, which lets the TEST_F tests share that fixture without
// one.
class FeedDrop : public FeedOpeningTest, public ::testing::WithParamInterface<DropCase>
{
};

TEST_P(FeedDrop, TakesOneZipOrFeedFolder)
{
    const auto data = urls(GetParam().paths);
    EXPECT_EQ(FeedOpening::droppedFeedPath(*data),
              GetParam().accepted.isEmpty() ? QString() : folder.filePath(GetParam().accepted));
}

// AMissingZip has the right extension but no file behind it, and TwoFeeds holds two paths that are
// each accepted alone.
INSTANTIATE_TEST_SUITE_P(
    Drops, FeedDrop,
    ::testing::Values(DropCase{"AZip", {u"feed.zip"_s}, u"feed.zip"_s},
                      DropCase{"AFolder", {u"feed"_s}, u"feed"_s},
                      DropCase{"AnotherFile", {u"notes.txt"_s}, QString()},
                      DropCase{"AMissingZip", {u"gone.zip"_s}, QString()},
                      DropCase{"TwoFeeds", {u"feed.zip"_s, u"feed"_s}, QString()},
                      DropCase{"NotLocal", {u"https://example.jp/feed.zip"_s}, QString()},
                      DropCase{"Nothing", {}, QString()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FeedOpeningTest, AFeedDroppedOnThePanelOpensTheWindow)
{
    const auto data = urls({u"feed.zip"_s});
    // The event keeps a bare pointer to the mime data, so data has to outlive it. sendEvent()
    // delivers at once, so the outcome can be read straight after.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&panel, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&panel, &drop);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_TRUE(opening.window());
    EXPECT_TRUE(opening.window()->isVisible());
    EXPECT_EQ(opening.window()->windowTitle(), u"GTFS-JPから路線を読み込む"_s);

    const auto other = urls({u"notes.txt"_s});
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, other.get(), Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that an accepted state afterwards could only come from the handling of the
    // event.
    refused.ignore();
    QCoreApplication::sendEvent(&console, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(FeedOpeningTest, CtrlOOnTheConsolePicksAZipAndAnImportTellsItsRoute)
{
    QTemporaryDir fares;
    ProgramSettings settings = options.value();
    settings.folders.fares = fares.path();
    options.set(settings);
    // Has to be set before the key press, because the picker has already been asked when
    // keyClick() returns.
    pickers.fileAnswer = folder.filePath(u"feed.zip"_s);
    console.activateWindow();
    // Qt shortcuts depend on the active window, so the key is sent only once the console is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    QTest::keyClick(&console, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(pickers.fileCalls.size(), 1);
    // The _s literal keeps its full length, so the embedded NULs are compared too instead of
    // ending the text.
    EXPECT_EQ(pickers.fileCalls.front().filter, u"GTFS-JP のフィード (*.zip)\0*.zip\0\0"_s);
    ASSERT_TRUE(opening.window());
    GtfsImportWindow *window = opening.window();
    // choice() can still be null just after the window opens, and the button is of use only once
    // there is a choice.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->choice() != nullptr; }, 10000));
    EXPECT_EQ(window->choice()->targetFolder(), fares.path());
    child<QPushButton>(*window, u"importButton"_s)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !imported.isEmpty(); }, 10000));
    EXPECT_EQ(imported, QStringList{u"3"_s});
    EXPECT_TRUE(QFile::exists(fares.filePath(u"3.hy3"_s)));
    // The callback can run before the window goes, hence a second wait. It asks opening again
    // because the local pointer may no longer be valid.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opening.window(); }, 5000)) << "the window is gone after the import";
}

TEST_F(FeedOpeningTest, TheImportWindowOpensBesideTheConsoleNotOverIt)
{
    console.setGeometry(20, 30, 120, 90);
    opening.open(folder.filePath(u"feed.zip"_s));
    GtfsImportWindow *window = opening.window();
    ASSERT_TRUE(window);
    // The window system settles the frame after the window is shown, so its geometry means nothing
    // before this.
    ASSERT_TRUE(QTest::qWaitFor([&] { return isFramed(*window) && !isFramePlacePending(*window); }, 5000));
    const QRect frame = window->frameGeometry();
    // QRect::right() is the last column inside the rectangle: a frame at x 20 that is 120 wide has
    // right() 139, and the window then starts at 140.
    EXPECT_EQ(frame.topLeft(), QPoint(console.frameGeometry().right() + 1, console.frameGeometry().top()));
    EXPECT_FALSE(frame.intersects(console.frameGeometry()));
}

struct FolderCase
{
    const char *name;
    QString option;
    QString target; // relative to the current folder unless absolute
};

class FeedTarget : public FeedOpeningTest, public ::testing::WithParamInterface<FolderCase>
{
};

TEST_P(FeedTarget, IsTheFareFolderAsTheConsoleReadsIt)
{
    ProgramSettings settings = options.value();
    settings.folders.fares = GetParam().option;
    options.set(settings);
    // cleanPath() drops a trailing dot or separator, so the target . becomes the current folder
    // itself. absoluteFilePath() returns a path that is already absolute unchanged.
    EXPECT_EQ(opening.targetFolder(), QDir::cleanPath(QDir::current().absoluteFilePath(GetParam().target)));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FeedTarget,
    ::testing::Values(FolderCase{"Empty", QString(), u"."_s},
                      FolderCase{"Relative", u"data"_s, u"data"_s},
                      FolderCase{"WindowsSeparator", u"data\\"_s, u"data"_s},
                      FolderCase{"Absolute", u"/srv/fares/"_s, u"/srv/fares"_s}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
