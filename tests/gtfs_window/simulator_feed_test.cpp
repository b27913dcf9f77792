/*
 * Runs the whole simulator with a GTFS feed opened from a zip, driving its windows by keys and
 * clicks as a user would. The first test imports a route and follows it from the import window
 * into the console's entry, through the section and reset, to the fares on the panel. The second
 * imports the same route, then opens and closes a series of windows and checks each time that the
 * keyboard is back with the console. Both put the fare and announcement folders in a temporary
 * folder before the simulator starts, and both wait for the feed, which is read in the background.
 */
#include "app/simulator.h"

#include "console/operation_panel.h"
#include "controls/segment_digit.h"
#include "gtfs_window/feed_opening.h"
#include "lcd_display/lcd_display_window.h"
#include "console/message_box.h"
#include "support/child_widget.h"
#include "support/panel_window_probe.h"
#include "tests/gtfs/gtfs_test_feed.h"

#include "announce/speech_engine.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Services for a run without sound or delay: no speech engine is made, and the lamp test's wait
// returns at once.
ConsoleServices quietServices()
{
    ConsoleServices services;
    services.createSpeechEngine = []() -> std::unique_ptr<SpeechEngine> { return nullptr; };
    services.lampTestWait = [](int) {};
    return services;
}

// After "読み込む" the route stands alone in the console's entry, whatever was typed before;
// "区間", a section and "リセット" typed on the keyboard set it from the fare folder the import
// wrote into.
TEST(SimulatorFeed, AnImportedRouteIsSetByItsSectionAndReset)
{
    // Declared before the simulator so that it is destroyed after it: the folder still exists
    // while the simulator shuts down.
    QTemporaryDir folder;
    const QString zip = folder.filePath(u"feed.zip"_s);
    ASSERT_TRUE(GtfsTestFeed::city().writeZip(zip));
    Simulator simulator(quietServices());
    // The settings are copied, changed and set again as a whole, before start(), so the import
    // writes its fare file where the console will look for it.
    ProgramSettings settings = simulator.settings().value();
    settings.folders.fares = folder.path();
    settings.folders.announcements = folder.path();
    simulator.settings().set(settings);
    simulator.start();
    OperationPanel &console = simulator.operationPanel();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    // Route 41 and section 99 are typed but not set with Return. They are the leftovers the import
    // has to clear, and the check for "99" below makes sure there was something to clear.
    for (const Qt::Key key : {Qt::Key_R, Qt::Key_4, Qt::Key_1, Qt::Key_S, Qt::Key_9, Qt::Key_9})
        QTest::keyClick(&console, key);
    const QLabel *sectionDisplay = child<QLabel>(console, u"Label2(2)"_s);
    ASSERT_EQ(sectionDisplay->text(), u"99"_s);

    simulator.feedOpening().open(zip);
    GtfsImportWindow *window = simulator.feedOpening().window();
    ASSERT_TRUE(window);
    // choice() stays null until the feed has been read, and the filter and buttons are used only
    // after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->choice() != nullptr; }, 10000));
    // The trip id arrives in one piece, as an input method commits it, and not as key presses.
    QInputMethodEvent typed;
    typed.setCommitString(u"12_0_0700"_s);
    QCoreApplication::sendEvent(child<QLineEdit>(*window, u"patternFilter"_s), &typed);
    // Numbering by stage, on which the fares checked at the end rest.
    child<QRadioButton>(*window, u"numbering2"_s)->click();
    child<QPushButton>(*window, u"importButton"_s)->click();
    const QLabel *routeDisplay = child<QLabel>(console, u"Label2(0)"_s);
    // The import finishes in its own time; the route number appearing in the console's entry is
    // the sign that it has.
    ASSERT_TRUE(QTest::qWaitFor([&] { return routeDisplay->text() == u"12"_s; }, 10000));
    // Keys typed once the window has closed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    // The typed 99 is gone and the keypad stands at the route again, so the next key has to be
    // "区間" before a section can be entered.
    EXPECT_EQ(sectionDisplay->text(), QString());
    EXPECT_EQ(console.keypadTarget(), KeypadEntry::TargetRoute);

    // S, 1 and Return set section 1, which shows the first stop; three PageDowns then lead to the
    // fourth.
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_1, Qt::Key_Return, Qt::Key_PageDown, Qt::Key_PageDown,
                              Qt::Key_PageDown})
        QTest::keyClick(&console, key);
    EXPECT_EQ(simulator.route().RouteNumber, u"12"_s);
    // At 市役所前, the fourth stop, by stage: the first three tickets pay 200, its own ticket 0.
    const PanelWindowProbe panel(simulator.mainWindow());
    for (int cell = 1; cell <= 3; ++cell)
        EXPECT_EQ(panel.fareCell(cell)->value(), QVariant(200)) << cell;
    // Lets work in the global thread pool end while the simulator and the folder still exist.
    QThreadPool::globalInstance()->waitForDone();
}

// Answers No to whatever is asked without showing a dialog, so the question about replacing a
// route leaves the route as it is.
class AnswerNo final : public MessageBox
{
public:
    QMessageBox::StandardButton ask(QWidget *, const QString &, QMessageBox::StandardButtons, QMessageBox::Icon,
                                       const QString &) override
    {
        return QMessageBox::No;
    }
};

// The dialog or menu a moment after it opened, as a user who thinks better of it.
void whenOpen(const std::function<QWidget *()> &find, const std::function<void(QWidget &)> &act)
{
    // A dialog or menu can run an event loop of its own and hold up the call that opened it. A
    // timer still fires inside that loop, so whenOpen() has to be called before the step that
    // opens the widget.
    auto *look = new QTimer(qApp);
    QObject::connect(look, &QTimer::timeout, look, [look, find, act] {
        if (QWidget *open = find()) {
            // Retired before act() runs, so that the widget is acted on once. It is deleteLater()
            // and not delete because this lambda is running from the timer's own signal.
            look->deleteLater();
            act(*open);
        }
    });
    // While find() still returns null, the timer simply tries again 20 ms later.
    look->start(20);
}

// After every window, dialog or menu that closes without changing anything, the console has
// the keyboard again and PageDown steps the stop, with the LCD window open below it.
TEST(SimulatorFeed, TheConsoleHasTheKeysAfterEveryWindowThatClosesWithoutAnImport)
{
    QTemporaryDir folder;
    const QString zip = folder.filePath(u"feed.zip"_s);
    ASSERT_TRUE(GtfsTestFeed::city().writeZip(zip));
    // The services hold a plain pointer to it, so it is declared before the simulator and outlives
    // it.
    AnswerNo no;
    ConsoleServices services = quietServices();
    services.messageBox = &no;
    Simulator simulator(services);
    ProgramSettings settings = simulator.settings().value();
    settings.folders.fares = folder.path();
    settings.folders.announcements = folder.path();
    simulator.settings().set(settings);
    simulator.start();
    OperationPanel &console = simulator.operationPanel();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&console));

    FeedOpening &opening = simulator.feedOpening();
    const auto openWindow = [&]() -> GtfsImportWindow & {
        opening.open(zip);
        return *opening.window();
    };
    const auto read = [](GtfsImportWindow &window) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.choice() != nullptr; }, 10000));
    };
    // Route 12 imported and set, for the stops to step through.
    GtfsImportWindow &first = openWindow();
    read(first);
    QInputMethodEvent typed;
    typed.setCommitString(u"12_0_0700"_s);
    QCoreApplication::sendEvent(child<QLineEdit>(first, u"patternFilter"_s), &typed);
    child<QPushButton>(first, u"importButton"_s)->click();
    // window() is null again once the import has finished and its window has closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opening.window(); }, 10000));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    // Section 1 is set as in the test above, then L opens the LCD window, which stays open for all
    // the closings.
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_1, Qt::Key_Return, Qt::Key_L})
        QTest::keyClick(&console, key);
    ASSERT_EQ(simulator.route().RouteNumber, u"12"_s);
    ASSERT_TRUE(simulator.lcdDisplay().isVisible());

    const auto escape = [](QWidget &open) { QTest::keyClick(&open, Qt::Key_Escape); };
    struct Closing
    {
        const char *name;
        std::function<void()> run;
    };
    // Each row opens something and closes it again without an import. The rows share one simulator
    // and run in order, so a window left open by one would disturb the next.
    const Closing closings[] = {
        {"the feed picker closed by Esc",
         [&] {
             // Set up before the key press, which may not return until the picker has been closed.
             whenOpen([] { return QApplication::activeModalWidget(); }, escape);
             QTest::keyClick(&console, Qt::Key_O, Qt::ControlModifier);
         }},
        {"the import window closed by Esc",
         [&] {
             GtfsImportWindow &window = openWindow();
             read(window);
             QTest::keyClick(&window, Qt::Key_Escape);
         }},
        {"the import window's キャンセル",
         [&] {
             GtfsImportWindow &window = openWindow();
             read(window);
             child<QPushButton>(window, u"cancelButton"_s)->click();
         }},
        {"a cancel while it reads", [&] { child<QPushButton>(openWindow(), u"cancelButton"_s)->click(); }},
        {"the close box after the replace question",
         [&] {
             GtfsImportWindow &window = openWindow();
             read(window);
             QCoreApplication::sendEvent(child<QLineEdit>(window, u"patternFilter"_s), &typed);
             // Route 12 was imported above, so this raises the replace question. AnswerNo declines
             // it, the import window stays, and close() then acts as its close box.
             child<QPushButton>(window, u"importButton"_s)->click();
             window.close();
         }},
        {"the panel cell's 桁表示の設定",
         [&] {
             whenOpen([] { return QApplication::activeModalWidget(); }, escape);
             QTest::mouseDClick(PanelWindowProbe(simulator.mainWindow()).fareCell(1), Qt::LeftButton);
         }},
        {"the LCD window's menu",
         [&] {
             whenOpen([] { return QApplication::activePopupWidget(); }, escape);
             LcdDisplayWindow &lcd = simulator.lcdDisplay();
             QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(10, 10), lcd.mapToGlobal(QPoint(10, 10)));
             QCoreApplication::sendEvent(&lcd, &menu);
         }},
    };
    for (const Closing &closing : closings) {
        // Read afresh for each row, as the PageDown of the row before has moved the stop on by
        // one.
        const int stop = console.routeSession().shownStop();
        closing.run();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !opening.window() && !QApplication::activeModalWidget(); }, 5000))
            << closing.name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &console; }, 2000))
            << closing.name << ": " << (QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->windowTitle()) : "no window");
        // Sent to whichever window is active and not straight to the console: if another window
        // has kept the keyboard, the stop does not move and the row fails.
        if (QWidget *active = QApplication::activeWindow())
            QTest::keyClick(active, Qt::Key_PageDown);
        EXPECT_EQ(console.routeSession().shownStop(), stop + 1) << closing.name;
    }
    QThreadPool::globalInstance()->waitForDone();
}

} // namespace
