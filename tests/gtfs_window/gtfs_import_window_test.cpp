/*
 * Opens the import window on generated feeds and works it as a user would, by typing a filter,
 * clicking numberings and pressing the buttons, then checks the widgets and the fare folder.
 * Reading a feed and writing a route both finish later than the call that starts them, so the
 * tests wait for choice() to become non-null or for the imported signal. Where nothing may be
 * written, the folder is compared by name and bytes with a snapshot taken before the window
 * opened. One test runs the command line tool on the same feed and expects equal files.
 */
#include "gtfs_window/gtfs_import_window.h"

#include "tests/console/console_fakes.h"
#include "folder_snapshot.h"
#include "gtfs_window/loaded_feed.h"
#include "gtfs_window/stop_list_model.h"
#include "large_test_feed.h"
#include "support/child_widget.h"
#include "support/file_contents.h"
#include "tools/gtfs_command.h"
#include "translations/message_catalogue.h"

#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <atomic>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Gives each test a zip of the city's feed and a fare folder of its own, so that a file written by
// one test cannot reach another.
class GtfsImportWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zip = feedFolder.filePath(u"feed.zip"_s);
        ASSERT_TRUE(GtfsTestFeed::city().writeZip(zip));
        // Another route's files and reading, which an import keeps.
        writeWholeFile(fareFolder.filePath(u"5.hy3"_s), "other route");
        writeWholeFile(fareFolder.filePath(u"readings.csv"_s), "駅東口,えきひがしぐち\n");
    }
    // Runs before the temporary folders are removed as members of the fixture, so work still in
    // the pool does not lose them midway.
    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

    // Returns as soon as the window is shown, when the feed may still be in reading. Tests of the
    // loading itself start here, the others from loadedWindow().
    std::unique_ptr<GtfsImportWindow> openWindow(const QString &feed, GtfsImportWindow::ReadingDoubts doubts = {})
    {
        auto window = std::make_unique<GtfsImportWindow>(feed, fareFolder.path(), messages, nullptr, std::move(doubts));
        window->show();
        return window;
    }
    // The window has no choice until its feed is loaded, so a non-null choice() marks the end of
    // loading. The check is an EXPECT because the fatal ASSERT macros work only in functions
    // returning void; after a timeout the window comes back without a choice.
    std::unique_ptr<GtfsImportWindow> loadedWindow()
    {
        auto window = openWindow(zip);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->choice() != nullptr; }, 10000));
        return window;
    }

    template <typename T>
    static T *part(const GtfsImportWindow &window, const QString &name)
    {
        return child<T>(window, name);
    }
    static void filter(GtfsImportWindow &window, const QString &text)
    {
        QLineEdit *box = part<QLineEdit>(window, u"patternFilter"_s);
        // With the old text selected, the committed text replaces it instead of being added to it.
        box->selectAll();
        // As an input method commits Japanese text.
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QCoreApplication::sendEvent(box, &typed);
    }
    // Gives an empty string both while there is no choice and when the choice has no pattern, so
    // callers can compare it without checking for null.
    static QString chosenTrip(const GtfsImportWindow &window)
    {
        const RouteImportChoice *choice = window.choice();
        return choice && choice->hasPattern() ? choice->feed().patterns[choice->patternIndex()].tripId : QString();
    }

    QTemporaryDir feedFolder;
    QTemporaryDir fareFolder;
    QString zip;
    // Takes the place of real message boxes: a test sets answer beforehand and finds what was
    // asked in calls.
    FakeMessageBox messages;
};

TEST_F(GtfsImportWindowTest, ShowsTheFeedsTopAndItsPatternsWithTheFirstChosen)
{
    const auto window = loadedWindow();
    EXPECT_EQ(window->windowTitle(), u"GTFS-JPから路線を読み込む"_s);
    EXPECT_EQ(part<QLabel>(*window, u"agency"_s)->text(), u"北部交通株式会社"_s);
    EXPECT_EQ(part<QLabel>(*window, u"validity"_s)->text(), u"2025年4月1日 〜 2026年3月31日"_s);
    EXPECT_FALSE(part<QProgressBar>(*window, u"loadProgress"_s)->isVisible());
    EXPECT_EQ(part<QTableView>(*window, u"patternTable"_s)->model()->rowCount(), 5);
    // Nothing has been clicked or typed yet, so the pattern and its route number 3 come from the
    // window's own preselection.
    EXPECT_EQ(chosenTrip(*window), u"K3_0_0815"_s);
    EXPECT_EQ(part<QLineEdit>(*window, u"routeNumber"_s)->text(), u"3"_s);
    EXPECT_EQ(part<QLabel>(*window, u"targetFolder"_s)->text(), u"書き込み先: "_s + fareFolder.path());
    EXPECT_TRUE(part<QPushButton>(*window, u"importButton"_s)->isEnabled());
}

// One pattern with the state expected of the three numbering buttons. Entry i of labels and
// enabled belongs to the widget named numbering followed by i + 1, and checked counts from 0 in
// the same way.
struct NumberingCase
{
    const char *name;
    QString filter;
    QString trip;
    QStringList labels;
    QList<bool> enabled;
    int checked; // 0..2
    bool note;
};

class GtfsImportNumbering : public GtfsImportWindowTest, public ::testing::WithParamInterface<NumberingCase>
{
};

TEST_P(GtfsImportNumbering, OffersTheThreeNumberingsWithTheirTicketCounts)
{
    const NumberingCase &row = GetParam();
    const auto window = loadedWindow();
    // The filter alone has to move the choice to the matching pattern; no row of the table is
    // clicked.
    filter(*window, row.filter);
    EXPECT_EQ(chosenTrip(*window), row.trip);
    for (int i = 0; i < 3; ++i) {
        const QRadioButton *button = part<QRadioButton>(*window, u"numbering"_s + QString::number(i + 1));
        EXPECT_EQ(button->text(), row.labels.at(i));
        EXPECT_EQ(button->isEnabled(), row.enabled.at(i)) << i;
        EXPECT_EQ(button->isChecked(), i == row.checked) << i;
    }
    const QLabel *note = part<QLabel>(*window, u"numberingNote"_s);
    // The first check ties the presence of a note to the case, the second its wording, so a note
    // with another text fails too.
    EXPECT_EQ(!note->text().isEmpty(), row.note);
    EXPECT_EQ(note->text().contains(u"60までのため選べません"_s), row.note) << note->text().toStdString();
}

// Route 12 needs 22, 9 and 22 tickets, all within the limit of 60, so each numbering can be chosen
// and the first is checked. The loop needs 65 by stop and by zone, which disables both, and the
// selection moves to the 13 tickets by stage with a note telling why.
INSTANTIATE_TEST_SUITE_P(
    Patterns, GtfsImportNumbering,
    ::testing::Values(
        NumberingCase{"Route12", u"12_0_0700"_s, u"12_0_0700"_s,
                      {u"停留所ごと(&1)（22枚）"_s, u"運賃区間ごと(&2)（9枚）"_s, u"ゾーンごと(&3)（22枚）"_s},
                      {true, true, true}, 0, false},
        NumberingCase{"LoopOf65Stops", u"環状"_s, u"LOOP_0_0600"_s,
                      {u"停留所ごと(&1)（65枚）"_s, u"運賃区間ごと(&2)（13枚）"_s, u"ゾーンごと(&3)（65枚）"_s},
                      {false, true, false}, 1, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GtfsImportWindowTest, PreviewsTheChosenNumberingsFaresStopsAndWarnings)
{
    const auto window = loadedWindow();
    filter(*window, u"12_0_0700"_s);
    const QTableView *fares = part<QTableView>(*window, u"fareMatrix"_s);
    EXPECT_EQ(fares->model()->rowCount(), 22);
    // A pair without a fare rule shows as なし in the matrix and is also counted in the warning list
    // and in the tab's title.
    EXPECT_EQ(fares->model()->index(1, 5).data().toString(), u"なし"_s);
    const auto *warnings = part<QListWidget>(*window, u"warningList"_s);
    ASSERT_EQ(warnings->count(), 1);
    EXPECT_TRUE(warnings->item(0)->text().startsWith(u"no fare rule for 1 zone pairs"_s))
        << warnings->item(0)->text().toStdString();
    EXPECT_EQ(part<QTabWidget>(*window, u"preview"_s)->tabText(2), u"注意（1）"_s);

    part<QRadioButton>(*window, u"numbering2"_s)->click();
    // Changing the numbering refills the preview in place. The rows drop from 22 tickets to 9,
    // while column 21 is still there and holds a fare.
    EXPECT_EQ(fares->model()->rowCount(), 9);
    EXPECT_EQ(fares->model()->index(3, 21).data().toString(), u"350"_s);
    EXPECT_EQ(part<QTableView>(*window, u"stopList"_s)->model()->index(0, 3).data().toString(), u"ちゅうおうえき"_s);
    // By stage 本町一丁目 still sells a ticket of its own, which has no rule to 文化会館.
    EXPECT_EQ(warnings->count(), 1);
}

// Each name shows whole beside its reading, and the column has room for a common name of twelve
// characters; the doubts about the voice's own readings take what is left.
TEST_F(GtfsImportWindowTest, TheStopListShowsWholeNamesBesideTheirReadings)
{
    const auto window = loadedWindow();
    filter(*window, u"12_0_0700"_s);
    const QTableView *stops = part<QTableView>(*window, u"stopList"_s);
    const QAbstractItemModel *model = stops->model();
    ASSERT_EQ(model->rowCount(), 22);
    const QFontMetrics metrics = stops->fontMetrics();
    const int nameWidth = stops->columnWidth(StopListModel::Name);
    int longest = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (const int column : {StopListModel::Position, StopListModel::Ticket, StopListModel::Name}) {
            const QString text = model->index(row, column).data().toString();
            // Strictly wider than the text, since a cell also needs some margin around it.
            EXPECT_GT(stops->columnWidth(column), metrics.horizontalAdvance(text)) << text.toStdString();
        }
        longest = std::max(longest, int(model->index(row, StopListModel::Name).data().toString().size()));
    }
    // Makes sure the feed has a name of six characters or more; with short names alone the width
    // checks above would show little.
    ASSERT_GE(longest, 6);
    EXPECT_GE(nameWidth, metrics.horizontalAdvance(QString(GtfsImportWindow::CommonNameLength, u'停')));
    // The stretched last section is what gives a column the remaining width, so the doubts have to
    // stay the last column.
    EXPECT_EQ(StopListModel::Doubt, model->columnCount() - 1);
    EXPECT_TRUE(stops->horizontalHeader()->stretchLastSection());
}

// The doubts come from beside the window thread, with the feed's readings, and are shown for the
// names the feed gives no reading for.
TEST_F(GtfsImportWindowTest, TheStopListMarksDoubtfulReadingsOfNamesWithoutAFeedReading)
{
    // Atomic because the callback sets it on another thread than the one that reads it below.
    std::atomic_bool readingsGiven = false;
    auto window = openWindow(zip, [&](const QStringList &names, const std::vector<std::pair<QString, QString>> &readings) {
        if (!readings.empty())
            readingsGiven = true;
        // Answers with one doubt for each name, in the order given. Each doubt holds its name, so
        // the text in row 64 shows that it landed beside the right stop.
        QStringList doubts;
        for (const QString &name : names)
            doubts.append(u"doubt of "_s + name);
        return doubts;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->choice() != nullptr; }, 10000));
    // 環状65番, its last stop, has no reading in the feed.
    filter(*window, u"LOOP_0_0600"_s);
    const QAbstractItemModel *model = part<QTableView>(*window, u"stopList"_s)->model();
    ASSERT_EQ(model->rowCount(), 65);
    // The doubts may arrive after the choice does, so they need a wait of their own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model->index(64, StopListModel::Doubt).data().toString().isEmpty(); }, 10000));
    EXPECT_EQ(model->index(64, StopListModel::Doubt).data().toString(), u"doubt of 環状65番"_s);
    EXPECT_TRUE(readingsGiven);
    // The callback doubts whatever name it is handed, so an empty doubt beside a reading shows
    // that the window keeps the two apart.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!model->index(row, StopListModel::Reading).data().toString().isEmpty()) {
            EXPECT_EQ(model->index(row, StopListModel::Doubt).data().toString(), QString()) << row;
        }
    }
}

// The window and `unario-tool gtfs import` write the same three files for the same choice.
TEST_F(GtfsImportWindowTest, WritesWhatTheToolWritesForTheSameChoice)
{
    QTemporaryDir toolFolder;
    // The import keeps the readings already in the folder, so both folders must start with the
    // same readings.csv for the results to be equal byte for byte.
    writeWholeFile(toolFolder.filePath(u"readings.csv"_s), "駅東口,えきひがしぐち\n");
    const ToolResult tool = GtfsCommand::run({u"import"_s, zip, u"--trip"_s, u"12_0_0700"_s, u"--route-number"_s,
                                              u"12"_s, u"-o"_s, toolFolder.path(), u"--ticket-by"_s, u"stage"_s});
    ASSERT_TRUE(tool.ok()) << tool.error.toStdString();

    const auto window = loadedWindow();
    QSignalSpy imported(window.get(), &GtfsImportWindow::imported);
    filter(*window, u"12_0_0700"_s);
    // The second button is the window's counterpart of the tool's --ticket-by stage.
    part<QRadioButton>(*window, u"numbering2"_s)->click();
    EXPECT_EQ(part<QLineEdit>(*window, u"routeNumber"_s)->text(), u"12"_s);
    part<QPushButton>(*window, u"importButton"_s)->click();
    // The signal comes once the writing is done, so the files are compared only after it.
    ASSERT_TRUE(imported.wait(10000));
    EXPECT_EQ(imported.front().front().toString(), u"12"_s);
    EXPECT_FALSE(window->isVisible());
    // The folder holds no route 12 yet, so there is nothing to ask about.
    EXPECT_TRUE(messages.calls.isEmpty());
    for (const QString &name : {u"12.hy3"_s, u"12tp.csv"_s, u"readings.csv"_s})
        EXPECT_EQ(fileContents(fareFolder.filePath(name)), fileContents(toolFolder.filePath(name))) << name.toStdString();
    EXPECT_EQ(fileContents(fareFolder.filePath(u"5.hy3"_s)), "other route");
}

TEST_F(GtfsImportWindowTest, AsksBeforeReplacingARouteAndANoWritesNothing)
{
    writeWholeFile(fareFolder.filePath(u"12.hy3"_s), "route 12 as it was");
    const QMap<QString, QByteArray> before = folderSnapshot(fareFolder.path());
    const auto window = loadedWindow();
    QSignalSpy imported(window.get(), &GtfsImportWindow::imported);
    filter(*window, u"12_0_0700"_s);
    const QLabel *warning = part<QLabel>(*window, u"replacementWarning"_s);
    // The warning names both files of the route although just 12.hy3 exists here.
    EXPECT_EQ(warning->text(), u"系統 12 のデータ（12.hy3、12tp.csv）は置き換えられます。"_s);

    messages.answer = QMessageBox::No;
    part<QPushButton>(*window, u"importButton"_s)->click();
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_TRUE(messages.calls.front().prompt.startsWith(warning->text()));
    // Gives a write started in spite of the No the time to finish and to signal, so that the
    // checks below would catch it.
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(20);
    EXPECT_TRUE(imported.isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(folderSnapshot(fareFolder.path()), before);

    // Another number replaces nothing and is not asked about.
    QLineEdit *routeNumber = part<QLineEdit>(*window, u"routeNumber"_s);
    routeNumber->selectAll();
    QTest::keyClicks(routeNumber, u"13"_s);
    EXPECT_EQ(warning->text(), QString());
    messages.answer = QMessageBox::Yes;
    part<QPushButton>(*window, u"importButton"_s)->click();
    ASSERT_TRUE(imported.wait(10000));
    // Still the one question from before: the import as 13 went through without asking.
    EXPECT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(fileContents(fareFolder.filePath(u"12.hy3"_s)), "route 12 as it was");
    EXPECT_TRUE(QFile::exists(fareFolder.filePath(u"13.hy3"_s)));
}

TEST_F(GtfsImportWindowTest, ARouteNumberTheConsoleCannotTypeCannotBeWritten)
{
    const auto window = loadedWindow();
    QLineEdit *routeNumber = part<QLineEdit>(*window, u"routeNumber"_s);
    routeNumber->selectAll();
    // Three zeros are digits and short enough, yet they name no route. The button is disabled, and
    // the label that otherwise warns of a replacement gives the reason.
    QTest::keyClicks(routeNumber, u"000"_s);
    EXPECT_FALSE(part<QPushButton>(*window, u"importButton"_s)->isEnabled());
    EXPECT_TRUE(part<QLabel>(*window, u"replacementWarning"_s)->text().startsWith(u"系統番号は1〜5桁"_s));
    // The entry holds five digits at most.
    routeNumber->selectAll();
    QTest::keyClicks(routeNumber, u"1234567"_s);
    EXPECT_EQ(routeNumber->text(), u"12345"_s);
    EXPECT_TRUE(part<QPushButton>(*window, u"importButton"_s)->isEnabled());
}

TEST_F(GtfsImportWindowTest, CancelWhileReadingLeavesTheFareFolderByteForByte)
{
    const QString large = feedFolder.filePath(u"large.zip"_s);
    // 400000 extra rows keep the reading going long enough for the click on Cancel to fall into
    // it.
    ASSERT_TRUE(largeTestFeed(400000).writeZip(large));
    const QMap<QString, QByteArray> before = folderSnapshot(fareFolder.path());
    const auto window = openWindow(large);
    QSignalSpy imported(window.get(), &GtfsImportWindow::imported);
    const QProgressBar *progress = part<QProgressBar>(*window, u"loadProgress"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() > 0; }, 10000));
    // Confirms that the reading is still under way; with a finished one the test would no longer
    // cover a cancel during loading.
    EXPECT_LT(progress->value(), progress->maximum());
    part<QPushButton>(*window, u"cancelButton"_s)->click();
    EXPECT_FALSE(window->isVisible());
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(20);
    EXPECT_EQ(window->choice(), nullptr);
    EXPECT_TRUE(imported.isEmpty());
    EXPECT_EQ(folderSnapshot(fareFolder.path()), before);
}

TEST_F(GtfsImportWindowTest, CancelAfterChoosingLeavesTheFareFolderByteForByte)
{
    writeWholeFile(fareFolder.filePath(u"12.hy3"_s), "route 12 as it was");
    const QMap<QString, QByteArray> before = folderSnapshot(fareFolder.path());
    const auto window = loadedWindow();
    filter(*window, u"12_0_0700"_s);
    // Leaves the window with a changed pattern and numbering, so that closing it has something to
    // discard. Escape has to act as the Cancel button does.
    part<QRadioButton>(*window, u"numbering3"_s)->click();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(folderSnapshot(fareFolder.path()), before);
}

TEST_F(GtfsImportWindowTest, AFeedThatCannotBeReadSaysWhy)
{
    GtfsTestFeed feed = GtfsTestFeed::city();
    feed.files.remove(u"stops.txt"_s);
    // The feed is given as a folder this time, which the window opens just like a zip.
    const QString folder = feedFolder.filePath(u"broken"_s);
    ASSERT_TRUE(feed.writeFolder(folder));
    // As the simulator starts, whatever the locale.
    const std::unique_ptr<MessageCatalogue> catalogue(MessageCatalogue::installForWindows());
    // Opened after the catalogue is installed and destroyed before it, so the reason appears in
    // Japanese.
    const auto window = openWindow(folder);
    const QLabel *status = part<QLabel>(*window, u"status"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !status->text().isEmpty(); }, 10000));
    EXPECT_EQ(status->text(), u"フィードを読み込めません: フィードに stops.txt がありません"_s);
    EXPECT_FALSE(part<QPushButton>(*window, u"importButton"_s)->isEnabled());
    // Cancel stays usable, so the window can still be closed after a failed reading.
    EXPECT_TRUE(part<QPushButton>(*window, u"cancelButton"_s)->isEnabled());
}

} // namespace
