/*
 * Drives the console by keystrokes sent to its window and checks that they act on the control they
 * stand for, whichever widget has the focus. Keys must do nothing when that control is disabled,
 * hidden or waiting for the lamp test. The first fixture shows and activates the console with
 * announcements for route 12. The second adds real modal boxes answered by a polling timer,
 * because the console must become active again after a box closes or later keys would be lost.
 */
#include "tests/console/operation_panel_fixture.h"

#include "console/digit_list_box.h"
#include "platform/blocking_wait.h"
#include "resource_library/modal_message_dialog.h"
#include "text/cp932_codec.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The console shown and in front, with route 12's announcements, so every key has a control
// it can click.
class ConsoleKeyboardTest : public SpeakingPanelTest
{
protected:
    static constexpr int R = KeypadEntry::RouteKey;
    static constexpr int S = KeypadEntry::SectionKey;

    // Runs before SetUp and before a route is set, so the announcement file is already in place
    // when route 12 is chosen. A route without such a file leaves the announcement button
    // disabled, which one test below relies on.
    ConsoleKeyboardTest()
    {
        setAnnouncementFolder(m_dir.path());
        QFile file(m_dir.filePath(QStringLiteral("12tp.csv")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Three lines in code page 932, of which only the second ends in 1,1. The page test below
        // sees the stop advance on that second line and not on the first.
        file.write(Cp932Codec().encode(QStringLiteral("発車します。,0,0\r\n次は、停留所2です。,1,1\r\n終点です。,0,0\r\n")).bytes);
    }

    void SetUp() override
    {
        operationPanel.show();
        operationPanel.activateWindow();
        // Keys go to the focus widget of the active window, so a test begun earlier could lose its
        // first ones. A failure here skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&operationPanel));
    }

    // Through the console's window, as the window system delivers a key: to the control with
    // the focus, unless a shortcut takes it first.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // windowHandle() is null until the window has been created natively, so this works only
        // after SetUp has shown the console.
        QTest::keyClick(operationPanel.windowHandle(), key, modifiers);
    }

    QString entry(int display) const
    {
        // Display 0 holds the route and display 2 the section; 1 is the dash between them.
        return control<QLabel>(u"Label2(" + QString::number(display) + u')')->text();
    }

    bool blanked() const { return control<QPushButton>(QStringLiteral("Check1"))->isChecked(); }

    // Route 12 from its first section, the digits typed on both rows of the keyboard.
    void setRouteByKeyboard()
    {
        // The R and S buttons are clicked and the rest is typed. Section 1 leaves CurrentStop at
        // 0. A successful call runs one lamp test, so it adds one entry to pauses.
        press({R});
        type(Qt::Key_1);
        type(Qt::Key_2, Qt::KeypadModifier);
        press({S});
        type(Qt::Key_1);
        type(Qt::Key_Return);
    }
};

TEST_F(ConsoleKeyboardTest, DigitsTypeOnTheKeypadAndEnterSetsTheRoute)
{
    press({R});
    type(Qt::Key_1);
    type(Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(entry(0), QStringLiteral("12"));
    // One sound for the route key and one for each of the two digits, just as clicks would give.
    EXPECT_EQ(playedOn(QStringLiteral("S1")).size(), 3);
    press({S});
    type(Qt::Key_1);
    EXPECT_EQ(entry(2), QStringLiteral("1"));

    type(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(route.RouteNumber, QStringLiteral("12"));
    // A single wait of 3000 milliseconds shows that Enter set the route once. Cell 7 then holds
    // the fare of stop 1 in column 7, 100 * 1 + 7 = 107.
    EXPECT_EQ(pauses, QList<int>{3000});
    EXPECT_EQ(cell(7).toInt(), 107);
}

TEST_F(ConsoleKeyboardTest, RAndSChooseWhatTheDigitsType)
{
    type(Qt::Key_R);
    type(Qt::Key_1);
    type(Qt::Key_2);
    type(Qt::Key_S);
    type(Qt::Key_3);
    EXPECT_EQ(entry(0), QStringLiteral("12"));
    EXPECT_EQ(entry(2), QStringLiteral("3"));
}

TEST_F(ConsoleKeyboardTest, PagesStepSpaceAnnouncesAndFunctionKeysSwitchTheBacklight)
{
    setRouteByKeyboard();
    type(Qt::Key_PageDown);
    EXPECT_EQ(route.CurrentStop, 1);
    type(Qt::Key_PageUp);
    EXPECT_EQ(route.CurrentStop, 0);

    // The first announcement only moves the cursor to 1 and leaves the stop at 0. The second moves
    // it to 2 and the stop to 1.
    type(Qt::Key_Space);
    EXPECT_EQ(operationPanel.announcements().cursor(), 1);
    // The second line steps the stop as its click does.
    type(Qt::Key_Space);
    EXPECT_EQ(operationPanel.announcements().cursor(), 2);
    EXPECT_EQ(route.CurrentStop, 1);

    // F1 comes last because its state 0 is also the one before any key; after F3 it has to change
    // from 2 back to 0 to pass.
    for (const auto &[key, state] : {std::pair{Qt::Key_F2, 1}, {Qt::Key_F3, 2}, {Qt::Key_F1, 0}}) {
        type(key);
        EXPECT_EQ(operationPanel.backlightState(), state);
    }
}

TEST_F(ConsoleKeyboardTest, SpaceAnnouncesWhicheverButtonHasTheFocus)
{
    setRouteByKeyboard();
    auto *preview = control<QPushButton>(QStringLiteral("Check4"));
    // A focused button normally takes Space as a press. The cursor must advance and the check
    // button stay unchecked, which shows that the console took the key first.
    preview->setFocus();
    type(Qt::Key_Space);
    EXPECT_EQ(operationPanel.announcements().cursor(), 1);
    EXPECT_FALSE(preview->isChecked());
}

TEST_F(ConsoleKeyboardTest, KeysOfDisabledControlsAreIgnored)
{
    // No route yet: stepping, blanking and the announcements cannot be clicked.
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_B, Qt::Key_Space})
        type(key);
    EXPECT_FALSE(blanked());
    EXPECT_EQ(operationPanel.announcements().cursor(), 0);

    setRouteByKeyboard();
    // Blanking disables the other controls but not its own button, so B must still work to end it.
    type(Qt::Key_B);
    ASSERT_TRUE(blanked());
    // Taken before the keys, so that a digit slipping into either display is noticed.
    const QStringList shown{entry(0), entry(2)};
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_Space, Qt::Key_3, Qt::Key_Return})
        type(key);
    EXPECT_EQ(route.CurrentStop, 0);
    EXPECT_EQ(operationPanel.announcements().cursor(), 0);
    EXPECT_EQ((QStringList{entry(0), entry(2)}), shown);
    // The one wait is from setting the route; Return while blanked has not set it again.
    EXPECT_EQ(pauses.size(), 1);

    type(Qt::Key_B);
    EXPECT_FALSE(blanked());
    // Unblanking brings the fare back without another route set: 107 is again stop 1, column 7.
    EXPECT_EQ(cell(7).toInt(), 107);
    type(Qt::Key_PageDown);
    EXPECT_EQ(route.CurrentStop, 1);
}

TEST_F(ConsoleKeyboardTest, WithTheDigitListsInFrontDigitsMissTheHiddenKeypadAndEnterResetsTheLists)
{
    QTest::mouseDClick(control(QStringLiteral("Frame1(1)")), Qt::LeftButton, {}, QPoint(3, 60));
    ASSERT_EQ(operationPanel.entryMode(), EntryMode::DigitLists);
    // The keys need the console active again after the switch, and the focus goes to the reset
    // button so that the digit is not typed into a list.
    operationPanel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&operationPanel));
    control(QStringLiteral("Command1(0)"))->setFocus();
    type(Qt::Key_4);
    // The keypad's frame is hidden now, so the 4 must not reach its section display.
    EXPECT_EQ(entry(2), QString());

    type(Qt::Key_Return);
    // The lists' "リセット" with nothing chosen: an empty route, refused with its message.
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("指定した系統のデータがありません...")});
}

// A button clicked last keeps no key: Space is the announcement's "送り" or nothing.
TEST_F(ConsoleKeyboardTest, SpaceNeverPressesTheButtonClickedLast)
{
    // Route 77 gets fares but no announcement file. Its announcement button therefore stays
    // disabled, and Space has no control to act on.
    writeRoute(QStringLiteral("77"), numberedStops(RouteStops));
    for (Qt::Key key : {Qt::Key_R, Qt::Key_7, Qt::Key_7, Qt::Key_S, Qt::Key_1})
        type(key);
    QTest::mouseClick(control(QStringLiteral("Command1(1)")), Qt::LeftButton);
    ASSERT_EQ(route.RouteNumber, QStringLiteral("77"));
    ASSERT_FALSE(control(QStringLiteral("cmdTapeNext"))->isEnabled());
    type(Qt::Key_PageDown);
    // The reset button was clicked last. Had Space pressed it, a second lamp test would have made
    // pauses 2. Page Down took the stop from 0 to 1, and it stays there.
    type(Qt::Key_Space);
    EXPECT_EQ(pauses.size(), 1) << "the route was set again";
    EXPECT_EQ(route.CurrentStop, 1);

    // Route 12 has announcements, so this time Space is silenced by blanking. The button clicked
    // last is now the version box's, and a second entry in the dialog's texts would mean Space had
    // pressed it.
    setRouteByKeyboard();
    QTest::mouseClick(control(QStringLiteral("Command8")), Qt::LeftButton);
    ASSERT_EQ(messageDialog.texts.size(), 1);
    type(Qt::Key_B);
    ASSERT_TRUE(blanked());
    type(Qt::Key_Space);
    EXPECT_EQ(messageDialog.texts.size(), 1) << "the version box opened again";
    EXPECT_EQ(operationPanel.announcements().cursor(), 0);
}

// The digit lists keep their arrows, but the console's keys never reach them.
TEST_F(ConsoleKeyboardTest, TheConsolesKeysNeverReachTheDigitListWithTheFocus)
{
    QTest::mouseDClick(control(QStringLiteral("Frame1(1)")), Qt::LeftButton, {}, QPoint(3, 60));
    ASSERT_EQ(operationPanel.entryMode(), EntryMode::DigitLists);
    auto *list = control<DigitListBox>(QStringLiteral("List2(0)"));
    // Clicks near the top of the viewport to give the list both a choice and the focus, the state
    // in which stray keys could do harm.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(list->hasFocus());
    const int chosen = list->chosenDigit();
    const qsizetype sounds = playedOn(QStringLiteral("S1")).size();
    // Before a route: the hidden keypad's keys, stepping, blanking and the announcement.
    for (Qt::Key key : {Qt::Key_4, Qt::Key_9, Qt::Key_R, Qt::Key_S, Qt::Key_PageDown, Qt::Key_PageUp,
                        Qt::Key_Space, Qt::Key_B}) {
        type(key);
        EXPECT_EQ(list->chosenDigit(), chosen) << QKeySequence(key).toString().toStdString();
    }
    // An unchanged count shows that the hidden keypad did not sound for the digits either.
    EXPECT_EQ(playedOn(QStringLiteral("S1")).size(), sounds);

    // The arrow is not one of the console's keys and must still move the list by one digit.
    type(Qt::Key_Down);
    EXPECT_EQ(list->chosenDigit(), chosen + 1);
}

// No key presses a focused button, so the options have a key of their own.
TEST_F(ConsoleKeyboardTest, OOpensTheOptionsOverTheDisabledConsole)
{
    // Starts true, so the test also fails if the callback below never runs.
    bool consoleEnabled = true;
    // The key press returns only when the modal dialog has closed, so the check is queued
    // beforehand. It runs in the dialog's own event loop, reads the console's state there and
    // closes the dialog with Escape.
    QTimer::singleShot(0, &options, [&] {
        consoleEnabled = operationPanel.isEnabled();
        QTest::keyClick(&options, Qt::Key_Escape);
    });
    type(Qt::Key_O);
    EXPECT_FALSE(consoleEnabled);
    EXPECT_FALSE(options.isVisible());
    EXPECT_TRUE(operationPanel.isEnabled());
}

TEST_F(ConsoleKeyboardTest, KeysDuringTheLampTestAreSwallowed)
{
    setRouteByKeyboard();
    std::optional<Qt::CursorShape> shown;
    // Set after the first route set, so that only the second lamp test runs it.
    duringPause = [&] {
        // The keys come from a queued callback, so they arrive while the wait below is handling
        // events, as those of an impatient user would.
        QTimer::singleShot(0, &operationPanel, [&] {
            type(Qt::Key_PageDown);
            type(Qt::Key_F2);
            if (const QCursor *cursor = QGuiApplication::overrideCursor())
                shown = cursor->shape();
        });
        BlockingWait::forMilliseconds(50);
    };
    type(Qt::Key_Return);
    // The first wait belongs to the helper, the second to this Return. Stop 0 and backlight 0 show
    // that neither Page Down nor F2 took effect, not even after the wait.
    EXPECT_EQ(pauses.size(), 2);
    EXPECT_EQ(route.CurrentStop, 0);
    EXPECT_EQ(operationPanel.backlightState(), 0);
    // The wait shows over every window of the program.
    EXPECT_EQ(shown, Qt::WaitCursor);
    // The override cursor is application-wide and stacked, so one left behind would stay over
    // every window.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ConsoleKeyboardTest, EachBoundControlNamesItsKeyInItsTooltip)
{
    // Both reset buttons name Enter, since the mode in front decides which of them the key
    // presses.
    const std::vector<std::pair<QString, QString>> tooltips{
        {QStringLiteral("CommandButton1(0)"), QStringLiteral("キー: 0")},
        {QStringLiteral("CommandButton1(9)"), QStringLiteral("キー: 9")},
        {QStringLiteral("Command1(0)"), QStringLiteral("キー: Enter")},
        {QStringLiteral("Command1(1)"), QStringLiteral("キー: Enter")},
        {QStringLiteral("Command2(0)"), QStringLiteral("キー: PageUp")},
        {QStringLiteral("Command2(1)"), QStringLiteral("キー: PageDown")},
        {QStringLiteral("cmdTapeNext"), QStringLiteral("キー: Space")},
        {QStringLiteral("Check1"), QStringLiteral("キー: B")},
        {QStringLiteral("Option4(0)"), QStringLiteral("キー: F1")},
        {QStringLiteral("Option4(2)"), QStringLiteral("キー: F3")},
        {QStringLiteral("Command4"), QStringLiteral("キー: O")},
    };
    for (const auto &[name, tooltip] : tooltips)
        EXPECT_EQ(control(name)->toolTip(), tooltip) << name.toStdString();
}

} // namespace

namespace {

// The console with real message boxes and dialogs, each answered as a user would.
class ConsoleAfterABoxTest : public ConsoleKeyboardTest
{
protected:
    ConsoleAfterABoxTest()
    {
        // The fakes keep recording prompts and texts, but now also show a real window, so
        // activation and focus change as they do in use.
        messages.shownBy = &m_realBox;
        messageDialog.shownBy = &m_realDialog;
        // A modal box blocks the test body until it closes, so the answer must come from a timer
        // that fires in the box's event loop. It does nothing until a visible modal window and a
        // prepared answer are both there.
        QObject::connect(&m_answer, &QTimer::timeout, [this] {
            QWidget *shown = QApplication::activeModalWidget();
            if (!shown || !shown->isVisible() || !answer)
                return;
            // Emptied before it is called, because the click runs further events and the timer
            // could otherwise answer twice. An empty answer also tells the tests that a box did
            // appear.
            const auto answerNow = std::exchange(answer, {});
            answerNow(shown);
        });
        m_answer.start(10);
    }

    // The next box or dialog is answered so.
    std::function<void(QWidget *shown)> answer;

private:
    QtMessageBox m_realBox;
    ModalMessageDialog m_realDialog;
    QTimer m_answer;
};

void clickButton(QWidget *window, const QString &caption)
{
    for (auto *button : window->findChildren<QPushButton *>()) {
        // The caption is compared with its mnemonic mark, so "&No" matches and "No" does not.
        if (button->text() == caption && button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

TEST_F(ConsoleAfterABoxTest, TheConsoleIsActiveAgainAfterEveryBoxItOpened)
{
    struct Case
    {
        const char *box;
        std::function<void()> open;
        QString answerCaption;
    };
    const std::vector<Case> cases{
        {"a section beyond the route's stops", [this] {
             // Section 99 on a route of five stops, refused with a message.
             for (Qt::Key key : {Qt::Key_R, Qt::Key_1, Qt::Key_2, Qt::Key_S, Qt::Key_9, Qt::Key_9, Qt::Key_Return})
                 type(key);
         }, QStringLiteral("OK")},
        {"a route without data", [this] {
             for (Qt::Key key : {Qt::Key_R, Qt::Key_7, Qt::Key_7, Qt::Key_S, Qt::Key_1, Qt::Key_Return})
                 type(key);
         }, QStringLiteral("OK")},
        {"the quit box answered いいえ", [this] {
             // Sent straight to the window, so the question opens and is answered before the call
             // returns. Answering No leaves the console open for the cases that follow.
             QCloseEvent close;
             QCoreApplication::sendEvent(operationPanel.windowHandle(), &close);
         }, QStringLiteral("&No")},
        {"the options", [this] { QTest::mouseClick(control(QStringLiteral("Command4")), Qt::LeftButton); },
         QStringLiteral("OK")},
        {"the version box", [this] { QTest::mouseClick(control(QStringLiteral("Command8")), Qt::LeftButton); },
         QStringLiteral("OK")},
    };
    for (const Case &each : cases) {
        operationPanel.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&operationPanel));
        const QString caption = each.answerCaption;
        // Prepared before the box is opened, since open() returns only after it has been closed.
        answer = [caption](QWidget *shown) { clickButton(shown, caption); };
        each.open();
        EXPECT_FALSE(answer) << each.box << ": no box was shown";
        EXPECT_TRUE(QTest::qWaitForWindowActive(&operationPanel, 1000)) << each.box;
        // R starts a new route entry, so the display must read exactly "3" whatever the case
        // before it typed. Keys lost to an inactive window would leave it different.
        type(Qt::Key_R);
        type(Qt::Key_3);
        EXPECT_EQ(entry(0), QStringLiteral("3")) << each.box << ": the keys typed after it were lost";
    }
}

TEST_F(ConsoleAfterABoxTest, TwoClicksOnTheCloseBoxDuringTheLampTestAskOnceAndTheConsoleStays)
{
    duringPause = [this] {
        // Two close events are queued during the wait, when the question cannot be asked yet. The
        // event queue owns and deletes them.
        QTimer::singleShot(0, &operationPanel, [this] {
            for (int click = 0; click < 2; ++click)
                QCoreApplication::postEvent(operationPanel.windowHandle(), new QCloseEvent);
        });
        BlockingWait::forMilliseconds(50);
    };
    answer = [](QWidget *shown) { clickButton(shown, QStringLiteral("&No")); };
    setRouteByKeyboard();
    // The answer is emptied when the box is clicked, so this waits for the question that follows
    // the lamp test.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !answer; }, 2000)) << "no question after the wait";
    // Gives the second close event time to raise a question of its own, which the exact list of
    // prompts would then show.
    QTest::qWait(50);
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("ユナリオを終了しますか？")});
    EXPECT_TRUE(operationPanel.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&operationPanel, 1000));
    // Saving the settings writes this entry to the log, so its absence shows that the refused
    // close did not go that far.
    EXPECT_TRUE(log.filter(QStringLiteral("SaveIni")).isEmpty());
}

} // namespace
