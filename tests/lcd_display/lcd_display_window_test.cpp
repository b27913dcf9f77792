/*
 * Tests the LCD fare display as a window of the running simulator: opening it, following the
 * console's stop, paging, its aspect and place on the screen, its saved settings and the names it
 * shows. The fixture starts a silent simulator on a configuration folder of its own; setRoute()
 * writes a fare file and sets it as route 12, and press() sends keys to the console, whose stop
 * the window follows. The last two tests run the command line tool and compare or measure the
 * picture it draws.
 */
#include "lcd_display/lcd_display_window.h"

#include "announce/romanization.h"
#include "announce/speech_engine.h"
#include "app/simulator.h"
#include "console/message_box.h"
#include "console/operation_panel.h"
#include "fare/fare_file_format.h"
#include "lcd_display/lcd_painter.h"
#include "settings/current_settings.h"
#include "sound/command_interface.h"
#include "support/file_fixture.h"
#include "support/tool_run.h"
#include "text/cp932_codec.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Takes the place of the sound device: each command returns 0 and nothing is played.
class Silence final : public CommandInterface
{
public:
    int open(const QString &, DeviceType, const QString &) override { return 0; }
    int play(const QString &, Wait) override { return 0; }
    int stop(const QString &) override { return 0; }
    int close(const QString &) override { return 0; }
};

// A voice that says nothing and reports that it is not speaking.
class MuteVoice final : public SpeechEngine
{
public:
    void speak(const QString &) override {}
    void stop() override {}
    bool status() const override { return false; }
    void showSettings(QWidget *, const QString &) override {}
};

// Answers Ok to every question without showing it, and keeps the text so that setRoute() can tell
// whether something was asked.
class AnswerOk final : public MessageBox
{
public:
    QMessageBox::StandardButton ask(QWidget *, const QString &prompt, QMessageBox::StandardButtons,
                                       QMessageBox::Icon, const QString &) override
    {
        prompts << prompt;
        return QMessageBox::Ok;
    }
    QStringList prompts;
};

// The simulator with route 12 of the fixture's folder set: stops "停留所i" with ticket number
// min(i, tickets), fare column k = 100 + 10 * (i - k) from ticket k on, 0 before it. The user's
// configuration folder is the fixture's own.
class LcdDisplayWindowTest : public FileFixture
{
protected:
    LcdDisplayWindowTest()
    {
        m_configBefore = qgetenv("XDG_CONFIG_HOME");
        // Set before the simulator is made, so that its settings are read from and written to the
        // fixture's folder and not the user's.
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(u"config"_qs).toLocal8Bit());
        ConsoleServices services;
        services.messageBox = &m_messages;
        services.lampTestWait = [](int) {};
        services.createSpeechEngine = []() -> std::unique_ptr<SpeechEngine> { return std::make_unique<MuteVoice>(); };
        m_simulator = std::make_unique<Simulator>(std::move(services), &m_silence);
        m_simulator->start();
        // EXPECT and not ASSERT, since ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&console(), 1000));
    }
    ~LcdDisplayWindowTest() override
    {
        // The simulator goes first, while the variable still points at the fixture's folder, so
        // that settings it saves on closing land there too.
        m_simulator.reset();
        qputenv("XDG_CONFIG_HOME", m_configBefore);
    }

    void setRoute(int stops, int tickets)
    {
        const Cp932Codec codec;
        std::vector<FareFile::Record> records(static_cast<size_t>(stops));
        for (int i = 1; i <= stops; ++i) {
            FareFile::Record &record = records[static_cast<size_t>(i - 1)];
            record.name = codec.encode(QStringLiteral("停留所%1").arg(i)).bytes;
            // With 28 tickets, stops 28, 29 and 30 all have ticket number 28.
            record.ticketNumber = static_cast<qint16>(std::min(i, tickets));
            // Stop 3 gets 120, 110 and 100 in its first three columns. The rest keep 0, which is
            // no fare, as nobody has boarded there yet.
            for (int k = 1; k <= std::min(i, StopRecord::FareColumnCount); ++k)
                record.fares[static_cast<size_t>(k - 1)] = static_cast<qint16>(100 + 10 * (i - k));
        }
        writeFile(u"12.hy3"_qs, FareFile::write(records));
        ProgramSettings here = m_simulator->settings().value();
        here.folders.fares = m_dir.path();
        m_simulator->settings().set(here);
        // Sets section 1, after which the first stop is shown.
        console().setRoute(u"12"_qs, u"1"_qs, false);
        // A problem with the file or the route would show as a message. AnswerOk would let it pass
        // unseen, so the prompts are checked and printed here.
        ASSERT_TRUE(m_messages.prompts.isEmpty()) << m_messages.prompts.join(u'\n').toStdString();
    }

    OperationPanel &console() { return m_simulator->operationPanel(); }
    LcdDisplayWindow &lcd() { return m_simulator->lcdDisplay(); }
    void press(Qt::Key key) { QTest::keyClick(&console(), key); }

    QByteArray m_configBefore;
    // The simulator is given pointers to these two, so they are declared before it and outlive it.
    Silence m_silence;
    AnswerOk m_messages;
    std::unique_ptr<Simulator> m_simulator;
};

TEST_F(LcdDisplayWindowTest, OpensWithTheKeyLAndFromTheConsolesMenu)
{
    press(Qt::Key_L);
    EXPECT_TRUE(lcd().isVisible());
    EXPECT_EQ(lcd().windowTitle(), u"液晶運賃表示"_qs);
    lcd().close();
    EXPECT_FALSE(lcd().isVisible());
    // Under this policy Qt builds the context menu from the widget's own actions, so an action
    // found in actions() is an entry of the menu.
    ASSERT_EQ(console().contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction *entry = nullptr;
    for (QAction *action : console().actions()) {
        if (action->text() == u"液晶運賃表示")
            entry = action;
    }
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_TRUE(lcd().isVisible());
}

TEST_F(LcdDisplayWindowTest, ShowsTheStopAndTheFaresTheLedPanelShows)
{
    setRoute(30, 28);
    press(Qt::Key_L);
    // From stop 1 to stop 3.
    press(Qt::Key_PageDown);
    press(Qt::Key_PageDown);
    const LcdDisplayState &state = lcd().state();
    EXPECT_EQ(state.shownStop, 3);
    EXPECT_EQ(state.ticketCount(), 28);
    // The LED panel is the measure here: its lit texts, without their padding, must equal the LCD
    // fares ticket by ticket, with a dark cell standing for no fare.
    const QStringList lit = m_simulator->mainWindow().litCellTexts();
    for (int ticket = 1; ticket <= 28; ++ticket) {
        const std::optional<int> fare = state.fares.at(static_cast<size_t>(ticket - 1));
        EXPECT_EQ(fare ? QString::number(*fare) : QString(), lit.at(ticket - 1).trimmed()) << ticket;
    }
    // At stop 3, ticket 1 costs 100 + 10 * 2 and ticket 3 costs 100. Ticket 4 is given out further
    // on and has no fare yet.
    EXPECT_EQ(state.fares.at(0), 120);
    EXPECT_EQ(state.fares.at(2), 100);
    EXPECT_EQ(state.fares.at(3), std::nullopt);

    // Late at night from the next stop on, as the panel doubles them.
    console().findChild<QWidget *>(u"Check2"_qs)->setProperty("checked", true);
    press(Qt::Key_PageDown);
    // Stop 4: ticket 1 costs 100 + 10 * 3 = 130, doubled to 260.
    EXPECT_EQ(lcd().state().fares.at(0), 260);

    // B blanks the display and a second B brings it back, at the same stop.
    press(Qt::Key_B);
    EXPECT_TRUE(lcd().state().blanked);
    press(Qt::Key_B);
    EXPECT_FALSE(lcd().state().blanked);
    EXPECT_EQ(lcd().state().shownStop, 4);
}

TEST_F(LcdDisplayWindowTest, PagesNumbersThatDoNotFitAndANewStopStartsAtTheFirstPage)
{
    setRoute(77, 77);
    press(Qt::Key_L);
    // Goes to the last stop, 77, where each of the 77 tickets has a fare.
    for (int i = 0; i < 76; ++i)
        press(Qt::Key_PageDown);
    const FarePaging &paging = lcd().paging();
    ASSERT_GT(paging.pageCount(), 1);
    // The expected count comes from the painter for the window's own size and settings, so the
    // test does not depend on how large the window opens.
    EXPECT_EQ(paging.pageCount(),
              LcdPainter::fareGrid(77, lcd().size(), lcd().settings()).pageCount(77));
    lcd().turnPage();
    // Pages count from 0, ticket numbers from 1, so the second page starts at perPage + 1.
    EXPECT_EQ(paging.page(), 1);
    const int perPage = LcdPainter::fareGrid(77, lcd().size(), lcd().settings()).perPage();
    EXPECT_EQ(paging.shownNumbers().first, perPage + 1);
    // PageUp goes back to stop 76, and the change of stop resets the page.
    press(Qt::Key_PageUp);
    EXPECT_EQ(paging.page(), 0);
    EXPECT_EQ(paging.shownNumbers().first, 1);
}

TEST_F(LcdDisplayWindowTest, KeepsTheAspectOfItsScreensAfterAResize)
{
    press(Qt::Key_L);
    lcd().resize(800, 400);
    // The aspect is not taken at once but a set time after the last resize, so the test waits a
    // little longer than that.
    QTest::qWait(LcdDisplayWindow::AspectSettleMilliseconds + 100);
    // Two 16:9 screens side by side are 32:9: 800 wide gives 225 high, and the width is what is
    // kept.
    EXPECT_EQ(lcd().size(), QSize(800, 225));
    LcdSettings one = lcd().settings();
    one.twoScreens = false;
    lcd().setSettings(one);
    // One screen is 16:9, so 800 wide gives 450. A change of settings takes the new aspect without
    // the wait.
    EXPECT_EQ(lcd().size(), QSize(800, 450));
}

TEST_F(LcdDisplayWindowTest, KeepsItsSettingsInAnIniFileOfItsOwnWithItsPlace)
{
    press(Qt::Key_L);
    LcdSettings chosen = lcd().settings();
    chosen.style = LcdSettings::Style::Black;
    chosen.childFares = true;
    chosen.pageSeconds = 8;
    // Writes the file at once: the loads below find the new values while the window is still open.
    lcd().setSettings(chosen);
    const QString ini = m_dir.filePath(u"config/unario/lcd_display.ini"_qs);
    EXPECT_EQ(LcdSettings::load(ini).style, LcdSettings::Style::Black);
    EXPECT_EQ(LcdSettings::load(ini).pageSeconds, 8);
    EXPECT_TRUE(LcdSettings::load(ini).childFares);
    // The menu shows them.
    for (QAction *action : lcd().actions()) {
        if (action->text() == u"黒地" || action->text() == u"小児運賃も表示" || action->text() == u"8秒ごとにページ送り") {
            EXPECT_TRUE(action->isChecked()) << action->text().toStdString();
        }
    }
    // A window made again takes them, with its place.
    lcd().move(30, 40);
    // Ends the simulator, so that the place is in the file. console() and lcd() cannot be used
    // after this.
    m_simulator.reset();
    const LcdSettings kept = LcdSettings::load(ini);
    EXPECT_EQ(kept.style, LcdSettings::Style::Black);
    EXPECT_TRUE(kept.geometry.isValid());
}

// A place saved on a larger screen or a monitor that is gone comes back with the whole frame on
// the screen, nearest to where it was, and that place is saved again, not the one read.
TEST_F(LcdDisplayWindowTest, OpensWholeOnTheScreenFromAPlaceSavedOffIt)
{
    // The expected places are worked out for a screen of 800 by 800; on another size the test
    // stops here.
    ASSERT_EQ(console().screen()->availableGeometry(), QRect(0, 0, 800, 800));
    // The offscreen platform's frame is 2 px wide on every side.
    struct Case
    {
        const char *name;
        QRect saved;
        QPoint frameAt;
    };
    // Saved places are those of the content, expected ones those of the frame. For a content of
    // 480x135 the frame is 484x139, so the furthest it can stand is 800 - 484 = 316 and 800 - 139
    // = 661. Saved at 318, 663 it fits exactly; one pixel more is brought back.
    const Case cases[] = {
        {"fully inside", {100, 50, 480, 135}, {98, 48}},
        {"the frame exactly at the bottom-right edge", {318, 663, 480, 135}, {316, 661}},
        {"a pixel beyond the right edge", {319, 663, 480, 135}, {316, 661}},
        {"a pixel beyond the bottom edge", {318, 664, 480, 135}, {316, 661}},
        {"95 px of it on the screen, its frame brought in where it was", {705, 100, 480, 135}, {316, 100}},
        {"far away", {50000, 50000, 480, 135}, {316, 661}},
        {"above and left of the screen", {-5000, -4000, 480, 135}, {0, 0}},
        {"the frame a pixel above the top", {2, 1, 480, 135}, {0, 0}},
        {"wider than the screen, beyond it", {2500, 100, 960, 270}, {318, 100}},
    };
    int fileNumber = 0;
    for (const Case &c : cases) {
        // A file of its own each: files rewritten within a second may read as they were.
        const QString ini = m_dir.filePath(u"placed%1.ini"_qs.arg(++fileNumber));
        LcdSettings saved;
        saved.geometry = c.saved;
        // save() returns a text, empty when the file was written.
        ASSERT_TRUE(saved.save(ini).isEmpty());
        // Kept outside the block below, which ends the window before the file is read again.
        QRect shown;
        {
            LcdDisplayWindow window(console(), console().routeSession().displayState(), m_simulator->settings(),
                                    [](const QStringList &, const QString &) { return QStringList(); }, ini);
            window.open();
            EXPECT_EQ(window.frameGeometry().topLeft(), c.frameAt) << c.name;
            // Only the place is corrected. The size stays as saved, even when it is wider than the
            // screen.
            EXPECT_EQ(window.size(), c.saved.size()) << c.name;
            shown = window.geometry();
            window.close();
        }
        // The file now holds the place the window really had, so the next start does not begin
        // from the one off the screen.
        EXPECT_EQ(LcdSettings::load(ini).geometry, shown) << c.name;
    }
}

// Growing of its own, by one screen in place of two or by the aspect taken after a drag, it
// moves only as far as it must to stay whole, and keeps that place.
TEST_F(LcdDisplayWindowTest, StaysWholeOnTheScreenWhenItGrows)
{
    const QRect screen = console().screen()->availableGeometry();
    ASSERT_EQ(screen, QRect(0, 0, 800, 800));
    struct Case
    {
        const char *name;
        QPoint frameAt;
        // Chooses how the window grows: by the change to one screen, or else by a resize to the
        // size in dragged.
        bool oneScreen;
        QSize dragged;
        QPoint frameAfter;
    };
    // The offscreen platform's frame is 2 px wide on every side; 480x135 becomes 480x270 on one
    // screen, and 700x135 is 700x197 once it takes the aspect again.
    const Case cases[] = {
        {"one screen, flush with the bottom-right corner", {316, 661}, true, {}, {316, 526}},
        {"one screen, a pixel above the bottom", {316, 660}, true, {}, {316, 526}},
        {"one screen, room enough below", {100, 526}, true, {}, {100, 526}},
        {"one screen, in the middle", {100, 100}, true, {}, {100, 100}},
        {"dragged wider at the right edge, then its aspect", {316, 661}, false, {700, 135}, {96, 599}},
    };
    press(Qt::Key_L);
    LcdDisplayWindow &window = lcd();
    ASSERT_TRUE(window.isVisible());
    for (const Case &c : cases) {
        // One window serves all the rows, so each first goes back to two screens, 480x135 and its
        // own starting place. That size already has the aspect of two screens.
        LcdSettings two = window.settings();
        two.twoScreens = true;
        window.setSettings(two);
        window.resize(480, 135);
        window.move(c.frameAt);
        // Makes sure the window really starts where the row says; otherwise its final place would
        // prove nothing.
        ASSERT_EQ(window.frameGeometry().topLeft(), c.frameAt) << c.name;
        if (c.oneScreen) {
            LcdSettings one = window.settings();
            one.twoScreens = false;
            window.setSettings(one);
        } else {
            // The resize stands for the drag. The height of 135 is too small for 700 wide, and the
            // window grows to 197 when the aspect settles.
            window.resize(c.dragged);
            QTest::qWait(LcdDisplayWindow::AspectSettleMilliseconds + 100);
        }
        EXPECT_TRUE(screen.contains(window.frameGeometry())) << c.name;
        EXPECT_EQ(window.frameGeometry().topLeft(), c.frameAfter) << c.name;
        // The settings keep the corrected place, as content and not as frame.
        EXPECT_EQ(window.settings().geometry, window.geometry()) << c.name;
    }
}

TEST_F(LcdDisplayWindowTest, TakesTheKanaAndEnglishNamesOfTheFolder)
{
    // Both files are in the folder before setRoute() points the settings at it. Stop 3 is in
    // neither, and stop 1 only has an English name.
    writeFile(u"readings.csv"_qs, "停留所2,ていりゅうじょに\n");
    writeFile(u"english_names.csv"_qs, "停留所1,First Stop\n停留所2,Second Stop\n");
    setRoute(3, 3);
    press(Qt::Key_L);
    // The names are made ready apart from the route, so the state is read only once they have
    // arrived.
    lcd().waitForNames();
    const LcdDisplayState &state = lcd().state();
    EXPECT_EQ(state.stops.at(0).english, u"First Stop"_qs);
    EXPECT_EQ(state.stops.at(1), (LcdStopName{u"停留所2"_qs, u"ていりゅうじょに"_qs, u"Second Stop"_qs}));
    // Not in the file: its kana in Latin letters.
    EXPECT_FALSE(state.stops.at(2).kana.isEmpty());
    // The expected English is worked out from the kana the window shows, whatever reading it found
    // for the stop.
    EXPECT_EQ(state.stops.at(2).english, Romanization::stopName(state.stops.at(2).kana));
}

TEST_F(LcdDisplayWindowTest, RenderDrawsTheScreensTheWindowShows)
{
    setRoute(30, 28);
    press(Qt::Key_L);
    press(Qt::Key_PageDown);
    press(Qt::Key_PageDown);
    // The size of the tool's picture for two screens, so that the two can be compared pixel by
    // pixel.
    lcd().resize(960, 270);
    // Both pictures are brought to one format, as the window's and the file's may differ in
    // theirs.
    const QImage shown = lcd().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString output = m_dir.filePath(u"lcd.png"_qs);
    // The same folder, route and section as the window, and stop 3, which the two PageDowns led
    // to.
    const ToolRun run = runUnarioTool({u"render"_qs, u"--fare-folder"_qs, m_dir.path(), u"--route"_qs, u"12"_qs,
                                       u"--section"_qs, u"1"_qs, u"--stop"_qs, u"3"_qs, u"--display"_qs, u"lcd"_qs,
                                       u"-o"_qs, output});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QImage drawn = QImage(output).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), QSize(960, 270));
    // The fare screen whole, and the guidance below its band with the clock.
    EXPECT_EQ(drawn.copy(0, 0, 480, 270), shown.copy(0, 0, 480, 270));
    EXPECT_EQ(drawn.copy(480, 50, 480, 220), shown.copy(480, 50, 480, 220));
}

TEST_F(LcdDisplayWindowTest, RenderTakesTheLookAndRefusesWhatTheRouteHasNot)
{
    setRoute(77, 77);
    const QString output = m_dir.filePath(u"lcd.png"_qs);
    // What all the rows have in common; a row adds its own arguments. Stop 77 has a fare for all
    // 77 tickets, which is what makes several pages.
    const QStringList route{u"render"_qs, u"--fare-folder"_qs, m_dir.path(), u"--route"_qs, u"12"_qs,
                            u"--section"_qs, u"1"_qs, u"--stop"_qs, u"77"_qs, u"-o"_qs, output};
    struct Case
    {
        const char *name;
        QStringList arguments;
        int exitCode;
        QSize size;
        const char *error;
    };
    // Two screens are 960x270 by default, so scale 2 gives 1920x540, and one screen 640 wide is
    // 360 high. A refused row ends with exit code 2 and a message that begins with the text given.
    const Case cases[] = {
        {"two screens at scale 2", {u"--display"_qs, u"lcd"_qs, u"--scale"_qs, u"2"_qs}, 0, {1920, 540}, ""},
        {"one screen, its width", {u"--display"_qs, u"lcd"_qs, u"--screens"_qs, u"1"_qs, u"--width"_qs, u"640"_qs},
         0, {640, 360}, ""},
        {"the second page, black", {u"--display"_qs, u"lcd"_qs, u"--page"_qs, u"2"_qs, u"--lcd-style"_qs, u"black"_qs},
         0, {960, 270}, ""},
        {"a page beyond", {u"--display"_qs, u"lcd"_qs, u"--page"_qs, u"9"_qs}, 2, {},
         "error: --page 9 is beyond the fare screen's 3 pages"},
        {"the look without the display", {u"--lcd-style"_qs, u"black"_qs}, 2, {}, "error: --lcd-style needs --display lcd"},
        {"a display of another kind", {u"--display"_qs, u"led"_qs}, 2, {}, "error: --display needs panel or lcd"},
        {"a width too small", {u"--display"_qs, u"lcd"_qs, u"--width"_qs, u"159"_qs}, 2, {},
         "error: --width needs 160 to 3840 pixels"},
        {"with another window", {u"--display"_qs, u"lcd"_qs, u"--window"_qs, u"console"_qs}, 2, {},
         "error: --display lcd cannot be given with --window"},
    };
    for (const Case &c : cases) {
        // Removes the picture of the row before, which could otherwise pass for this row's or look
        // like one drawn by a refused run.
        QFile::remove(output);
        const ToolRun run = runUnarioTool(route + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.standardError.toStdString();
        // For a row that succeeds the text is empty, and every output starts with that, so only
        // the refusals are really compared.
        EXPECT_TRUE(run.standardError.startsWith(c.error)) << c.name << ": " << run.standardError.toStdString();
        if (c.exitCode != 0) {
            // A refusal has to come before anything is written.
            EXPECT_FALSE(QFile::exists(output)) << c.name;
            continue;
        }
        const QImage picture(output);
        EXPECT_EQ(picture.size(), c.size) << c.name;
        // The foot of the guidance screen, where nothing is written, in the look asked for.
        const bool black = c.arguments.contains(u"black"_qs);
        const QColor screen = picture.pixelColor(picture.width() * 19 / 20, picture.height() * 9 / 10);
        // Lightness runs from 0 to 255; below 60 counts as the black style. The comparison works
        // both ways, so a dark ground fails in the rows that did not ask for it.
        EXPECT_EQ(screen.lightness() < 60, black) << c.name << ": " << screen.name().toStdString();
    }
}

} // namespace
