/*
 * Drives the options dialog through its own buttons and checks which page comes to the front, what
 * outlasts hiding, and how a showing ends. The pages and the two sound groups sit in stacked
 * widgets, so one page of a stack is enough to ask which is current. Modal showings block the
 * test, so whatever ends them is queued on a zero timer beforehand.
 */
#include "tests/settings/options_dialog_fixture.h"

#include "support/child_widget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QSignalSpy>
#include <QStackedWidget>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Takes a page of a stack, in front or not, and gives the one now shown. The page must be a direct
// child of a QStackedWidget, since the cast result is used unchecked.
QWidget *frontOf(QGroupBox *page)
{
    return qobject_cast<QStackedWidget *>(page->parentWidget())->currentWidget();
}

TEST_F(OptionsDialogTest, PageButtonBringsItsPageToTheFront)
{
    // Starting at the last page means page 0 is clicked while another page is in front, so its
    // click has to switch too.
    for (int i = OptionsDialog::PageCount - 1; i >= 0; --i) {
        click(indexedChild<QPushButton>(dialog, u"Option1", i));
        EXPECT_EQ(frontOf(child<QGroupBox>(dialog, QStringLiteral("Frame1(0)"))), indexedChild<QGroupBox>(dialog, u"Frame1", i)) << i;
        // Exactly one button may be down: after clicking 2, button 2 is checked and the others are
        // not.
        for (int other = 0; other < OptionsDialog::PageCount; ++other)
            EXPECT_EQ(indexedChild<QPushButton>(dialog, u"Option1", other)->isChecked(), other == i) << i << other;
    }
}

TEST_F(OptionsDialogTest, PageSetByCodeComesToTheFrontToo)
{
    // setChecked() emits toggled but not clicked, so the switch must follow the button's state,
    // not the mouse.
    child<QPushButton>(dialog, QStringLiteral("Option1(4)"))->setChecked(true);
    EXPECT_EQ(frontOf(child<QGroupBox>(dialog, QStringLiteral("Frame1(0)"))), child<QGroupBox>(dialog, QStringLiteral("Frame1(4)")));
}

TEST_F(OptionsDialogTest, LastPageAndSoundGroupStayInFrontForTheNextShowing)
{
    click(child<QPushButton>(dialog, QStringLiteral("Option1(4)")));
    click(child<QPushButton>(dialog, QStringLiteral("Option5(0)")));
    click(child<QPushButton>(dialog, QStringLiteral("Command4")));
    dialog.show();
    EXPECT_EQ(frontOf(child<QGroupBox>(dialog, QStringLiteral("Frame1(0)"))), child<QGroupBox>(dialog, QStringLiteral("Frame1(4)")));
    EXPECT_EQ(frontOf(child<QGroupBox>(dialog, QStringLiteral("Frame2(0)"))), child<QGroupBox>(dialog, QStringLiteral("Frame2(0)")));
    EXPECT_TRUE(child<QPushButton>(dialog, QStringLiteral("Option1(4)"))->isChecked());
}

TEST_F(OptionsDialogTest, SoundGroupTogglesSwitchTheGroups)
{
    child<QPushButton>(dialog, QStringLiteral("Option1(4)"))->setChecked(true);
    EXPECT_EQ(frontOf(child<QGroupBox>(dialog, QStringLiteral("Frame2(0)"))), child<QGroupBox>(dialog, QStringLiteral("Frame2(1)")));
    click(child<QPushButton>(dialog, QStringLiteral("Option5(0)")));
    EXPECT_EQ(frontOf(child<QGroupBox>(dialog, QStringLiteral("Frame2(0)"))), child<QGroupBox>(dialog, QStringLiteral("Frame2(0)")));
    EXPECT_FALSE(child<QPushButton>(dialog, QStringLiteral("Option5(1)"))->isChecked());
    child<QPushButton>(dialog, QStringLiteral("Option5(1)"))->setChecked(true);
    EXPECT_EQ(frontOf(child<QGroupBox>(dialog, QStringLiteral("Frame2(0)"))), child<QGroupBox>(dialog, QStringLiteral("Frame2(1)")));
}

TEST_F(OptionsDialogTest, OkHidesTheDialogAndKeepsIt)
{
    child<QLineEdit>(dialog, QStringLiteral("Text2(0)"))->setText(QStringLiteral("/data"));
    click(child<QPushButton>(dialog, QStringLiteral("Command4")));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(child<QLineEdit>(dialog, QStringLiteral("Text2(0)"))->text(), QStringLiteral("/data"));
}

TEST_F(OptionsDialogTest, OkEndsAModalShowing)
{
    // exec() does not return until the dialog ends, so the click is queued first and runs inside
    // the modal loop.
    QTimer::singleShot(0, &dialog, [this] { click(child<QPushButton>(dialog, QStringLiteral("Command4"))); });
    dialog.exec();
    EXPECT_FALSE(dialog.isVisible());
}

// There is no cancel: Escape and the title bar's close box (Alt+F4 too) end it as "OK" does.
TEST_F(OptionsDialogTest, EscapeAndTheWindowsCloseEndItAsOkDoes)
{
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.hide();
    const std::vector<std::pair<const char *, std::function<void()>>> ends{
        {"Escape", [this] { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"close box", [this] {
             // The event goes to the native window's handle, the way the window system delivers a
             // close, instead of through QDialog's own functions.
             QCloseEvent close;
             QCoreApplication::sendEvent(dialog.windowHandle(), &close);
         }},
    };
    for (const auto &[name, end] : ends) {
        auto *labels = child<QCheckBox>(dialog, QStringLiteral("Check1"));
        // Flipping the box makes the value to be stored differ between the two rounds, so a round
        // that applied nothing would show up.
        labels->setChecked(!labels->isChecked());
        bool ended = false;
        QTimer::singleShot(0, &dialog, [&] {
            end();
            ended = !dialog.isVisible();
            // Without this a key that fails to end the dialog would leave edit() blocked. The
            // result is already in ended, so the test still fails.
            if (!ended)
                dialog.accept();
        });
        const qsizetype acceptedBefore = accepted.size();
        dialog.edit();
        EXPECT_TRUE(ended) << name;
        EXPECT_EQ(accepted.size(), acceptedBefore + 1) << name << ": the look is applied on acceptance";
        EXPECT_EQ(current.value().ticketNumbers.shown, labels->isChecked()) << name;
    }
}

} // namespace
