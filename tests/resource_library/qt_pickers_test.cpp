/*
 * Runs QtPickers against Qt's real dialogs, with no one at the screen. Each test arms whenShown,
 * then makes the blocking picker call; the poll finds the dialog from within its event loop, and
 * the answer accepts or rejects it, often after noting what it shows. The return values and the
 * records passed in are checked afterwards. Files live in a temporary folder made anew for each
 * test.
 */
#include "resource_library/qt_pickers.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the next modal dialog of the given kind once it is up, as a user would.
template <typename Dialog>
void whenShown(std::function<void(Dialog *)> answer)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            // Stopping first matters because an answer may lead to a second modal dialog, whose
            // event loop would let this timer tick again.
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start(10);
}

class QtPickersTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Qt keeps the colour dialog's custom colours in a settings file of its own.
        qputenv("XDG_CONFIG_HOME", QDir::current().absoluteFilePath(QStringLiteral("qt_pickers_config")).toUtf8());
    }

    // Makes an empty file, with its parent folders, at a path relative to the temporary folder and
    // gives its full path. The folder tests use it to get a folder.
    QString makeFile(const QString &relative)
    {
        const QString path = folder.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    QTemporaryDir folder;
    QtPickers pickers;
    // One description and one pattern, each ended by a NUL, then the NUL that closes the list.
    const QString sounds = QStringLiteral("Waveサウンド(*.wav)") + QChar(0) + QStringLiteral("*.wav")
        + QChar(0) + QChar(0);
};

TEST_F(QtPickersTest, FilePickerGivesTheChosenFileUnderItsTitleAndFilter)
{
    const QString path = makeFile(QStringLiteral("音/CHIME.WAV"));
    QString title;
    QStringList filters;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        dialog->selectFile(path);
        // QFileDialog makes accept protected; through the QDialog base it can be called and still
        // runs QFileDialog's own version.
        static_cast<QDialog *>(dialog)->accept();
    });
    EXPECT_EQ(pickers.pickFile(nullptr, 0, sounds, QString(), QStringLiteral("サウンドの選択")), path);
    EXPECT_EQ(title, QStringLiteral("サウンドの選択"));
    EXPECT_EQ(filters, QStringList{QStringLiteral("Waveサウンド(*.wav) (*.[wW][aA][vV])")});
}

TEST_F(QtPickersTest, CancelledFilePickerGivesNothing)
{
    makeFile(QStringLiteral("a.wav"));
    whenShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    EXPECT_EQ(pickers.pickFile(nullptr, 0, sounds, QString(), QStringLiteral("サウンドの選択")), QString());
}

TEST_F(QtPickersTest, FileCodePage932CannotHoldIsRefusedWithAMessage)
{
    const QString path = makeFile(QStringLiteral("한글/a.wav"));
    QString title;
    QString text;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        // Armed before the file dialog is accepted, as the message box follows from that and holds
        // up pickFile until it is closed.
        whenShown<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    });
    EXPECT_EQ(pickers.pickFile(nullptr, 0, sounds, QString(), QStringLiteral("サウンドの選択")), QString());
    EXPECT_EQ(title, QStringLiteral("ユナリオ"));
    // U+D55C is 한, the first of the two characters in the folder's name.
    EXPECT_TRUE(text.contains(QStringLiteral("U+D55C"))) << text.toStdString();
}

TEST_F(QtPickersTest, FolderPickerGivesTheFolderUnderItsTitle)
{
    const QString folderPath = QFileInfo(makeFile(QStringLiteral("運賃/x"))).absolutePath();
    QString title;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        dialog->setDirectory(folderPath);
        static_cast<QDialog *>(dialog)->accept();
    });
    EXPECT_EQ(pickers.pickFolder(nullptr, QStringLiteral("フォルダーを選択してください")), folderPath);
    EXPECT_EQ(title, QStringLiteral("フォルダーを選択してください"));
}

TEST_F(QtPickersTest, FolderCodePage932CannotHoldIsRefused)
{
    const QString folderPath = QFileInfo(makeFile(QStringLiteral("한글/x"))).absolutePath();
    bool told = false;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        whenShown<QMessageBox>([&](QMessageBox *box) {
            told = true;
            box->accept();
        });
        dialog->setDirectory(folderPath);
        static_cast<QDialog *>(dialog)->accept();
    });
    EXPECT_EQ(pickers.pickFolder(nullptr, QStringLiteral("フォルダーを選択してください")), QString());
    EXPECT_TRUE(told);
}

TEST_F(QtPickersTest, ChosenColourComesBackAsBgrWithTheCustomColoursBothWays)
{
    CustomColors block;
    // 0x00332211 holds red in its low byte, so the dialog must show it as 0x11, 0x22, 0x33.
    block.setColor(0, 0x00332211);
    QColor shownCurrent;
    QColor shownCustom;
    whenShown<QColorDialog>([&](QColorDialog *dialog) {
        shownCurrent = dialog->currentColor();
        shownCustom = QColorDialog::customColor(0);
        // QColorDialog's custom colours are shared by the whole program, not held by one dialog,
        // so pickColor has to carry them from the block and back.
        QColorDialog::setCustomColor(1, QColor(0x44, 0x55, 0x66));
        dialog->setCurrentColor(QColor(0x0A, 0x0B, 0x0C));
        dialog->accept();
    });
    // The start colour is in the same order: blue 72, green D2, red F8. The pick of 0A, 0B, 0C
    // comes back as 0x000C0B0A.
    quint32 colour = 0x0072D2F8;
    EXPECT_NE(pickers.pickColor(nullptr, colour, block), 0);
    EXPECT_EQ(colour, 0x000C0B0Au);
    EXPECT_EQ(shownCurrent, QColor(0xF8, 0xD2, 0x72));
    EXPECT_EQ(shownCustom, QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(block.color(1), 0x00665544u);
}

TEST_F(QtPickersTest, CancelledColourPickerKeepsTheColourButMayKeepNewCustomColours)
{
    CustomColors block;
    whenShown<QColorDialog>([](QColorDialog *dialog) {
        // Custom colours are set apart from the current choice, so this one reaches the block
        // although the dialog is rejected.
        QColorDialog::setCustomColor(3, QColor(0x01, 0x02, 0x03));
        dialog->setCurrentColor(Qt::red);
        dialog->reject();
    });
    quint32 colour = 0x00808080;
    EXPECT_EQ(pickers.pickColor(nullptr, colour, block), 0);
    EXPECT_EQ(colour, 0x00808080u);
    EXPECT_EQ(block.color(3), 0x00030201u);
}

TEST_F(QtPickersTest, ConfirmedDateFillsTheRecord)
{
    QDate shown;
    whenShown<QDialog>([&](QDialog *dialog) {
        auto *calendar = dialog->findChild<QCalendarWidget *>();
        shown = calendar->selectedDate();
        calendar->setSelectedDate(QDate(2024, 3, 5));
        dialog->accept();
    });
    SystemTime date;
    EXPECT_NE(pickers.pickDate(nullptr, date), 0);
    EXPECT_EQ(shown, QDate::currentDate());
    EXPECT_EQ(date.date(), QDate(2024, 3, 5));
    // 5 March 2024 is a Tuesday, and days count from Sunday as 0.
    EXPECT_EQ(date.wDayOfWeek, 2);
}

TEST_F(QtPickersTest, CancelledDatePickerLeavesTheRecord)
{
    whenShown<QDialog>([](QDialog *dialog) { dialog->reject(); });
    SystemTime date;
    EXPECT_EQ(pickers.pickDate(nullptr, date), 0);
    // A fresh record holds no valid date, so one that is still invalid was not filled.
    EXPECT_FALSE(date.date().isValid());
}

} // namespace
