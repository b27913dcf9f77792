/*
 * Opens the date, file and folder pickers while a JapaneseInterface stands and reads the words Qt
 * itself puts in them. whenShown queues a poll before the blocking picker call; the poll hands the
 * dialog to the test's answer, which copies out the texts and rejects it, and the expectations run
 * after the picker returns.
 */
#include "resource_library/japanese_interface.h"
#include "resource_library/qt_pickers.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

// Runs under the C locale: the interface is Japanese whatever the system's locale is.
namespace {

// Polls every 10 ms until the active modal widget is of the wanted kind. qobject_cast gives null
// both for no widget and for one of another kind, so in either case the next tick tries again.
template <typename Dialog>
void whenShown(std::function<void(Dialog *)> answer)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            // Stopped before answering: an answer such as the one calling folderRowIn runs events
            // itself, and a second tick would answer the dialog again.
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start(10);
}

class JapaneseInterfaceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // On a Japanese system the texts could be right without JapaneseInterface, so the suite
        // insists on another locale.
        ASSERT_NE(QLocale::system().language(), QLocale::Japanese) << "run this test under LC_ALL=C.UTF-8";
    }

    // Declared before pickers, so it is in force when they are built and outlives them.
    const JapaneseInterface japanese;
    QtPickers pickers;
};

// A Japanese calendar begins its weeks on Sunday.
TEST_F(JapaneseInterfaceTest, DatePickerNamesTheMonthAndTheDaysInJapanese)
{
    QString month;
    QStringList days;
    whenShown<QDialog>([&](QDialog *dialog) {
        auto *calendar = dialog->findChild<QCalendarWidget *>();
        calendar->setSelectedDate(QDate(2026, 12, 20));
        month = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"))->text();
        // Row 0 of the calendar's grid holds the day headings.
        const QAbstractItemModel *grid =
            calendar->findChild<QAbstractItemView *>(QStringLiteral("qt_calendar_calendarview"))->model();
        for (int column = 0; column < grid->columnCount(); ++column) {
            // The first column may be the week numbers', without a heading.
            if (const QString day = grid->data(grid->index(0, column)).toString(); !day.isEmpty())
                days << day;
        }
        dialog->reject();
    });
    SystemTime date;
    pickers.pickDate(nullptr, date);
    EXPECT_EQ(month.toStdString(), "12月");
    EXPECT_EQ(days.join(u' ').toStdString(), "日 月 火 水 木 金 土");
}

// What a file picker's list shows of a folder: its type and when it was changed.
struct FolderRow
{
    QString type;
    QString changed;
    QString lookIn;
};

// Reads the row of one folder from the dialog's tree view: column 2 is its type, column 3 its
// change time. If the folder has not turned up after 5 seconds the row stays empty and the
// caller's comparisons fail.
FolderRow folderRowIn(QFileDialog *dialog, const QString &folderName)
{
    FolderRow row;
    auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    const QAbstractItemModel *files = list->model();
    // The list fills from a thread of Qt's own.
    const auto folderIndex = [&] {
        const QModelIndex root = list->rootIndex();
        for (int at = 0; at < files->rowCount(root); ++at) {
            if (files->index(at, 0, root).data().toString() == folderName)
                return files->index(at, 0, root);
        }
        return QModelIndex();
    };
    if (!QTest::qWaitFor([&] { return folderIndex().isValid(); }, 5000))
        return row;
    // Looked up afresh, as an index kept from the wait could be stale once the list had changed.
    const QModelIndex name = folderIndex();
    row.type = name.siblingAtColumn(2).data().toString();
    row.changed = name.siblingAtColumn(3).data().toString();
    row.lookIn = dialog->findChild<QLabel *>(QStringLiteral("lookInLabel"))->text();
    return row;
}

TEST_F(JapaneseInterfaceTest, FileAndFolderPickersListFoldersAndDatesInJapanese)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("音")));
    QFile(root.filePath(QStringLiteral("a.wav"))).open(QIODevice::WriteOnly);
    const QDateTime changed = QFileInfo(root.filePath(QStringLiteral("音"))).lastModified();
    const QString japaneseDate =
        QLocale(QLocale::Japanese, QLocale::Japan).toString(changed, QLocale::ShortFormat);

    const QString sound = root.filePath(QStringLiteral("a.wav"));
    const std::function<void()> picks[] = {
        [this, &sound] { pickers.pickFile(nullptr, 0, QString(), sound, QStringLiteral("サウンドの選択")); },
        [this] { pickers.pickFolder(nullptr, QStringLiteral("フォルダーを選択してください")); },
    };
    for (const auto &pick : picks) {
        FolderRow row;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            dialog->setDirectory(root.path());
            row = folderRowIn(dialog, QStringLiteral("音"));
            dialog->reject();
        });
        pick();
        EXPECT_EQ(row.type.toStdString(), "フォルダー");
        EXPECT_EQ(row.changed.toStdString(), japaneseDate.toStdString());
        EXPECT_EQ(row.lookIn.toStdString(), "アドレス:");
    }
}

} // namespace
