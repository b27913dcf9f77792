/*
 * Starts the whole simulator with silent sound and automatic answers, and checks where its windows
 * stand on the screen. One test opens and closes the ticket preview in a first run. The other ends
 * a run with its windows mostly off the screen and starts a second on the same settings file,
 * which must bring them back whole.
 */
#include "app/simulator.h"

#include "console/message_box.h"
#include "console/operation_panel.h"
#include "sound/command_interface.h"

#include "sound/silent_commands.h"
#include "support/child_widget.h"

#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Answers every question at once, so that no dialog waits for a user.
class Yes : public MessageBox
{
public:
    QMessageBox::StandardButton ask(QWidget *, const QString &, QMessageBox::StandardButtons,
                                       QMessageBox::Icon, const QString &) override
    {
        return QMessageBox::Yes;
    }
};

// One run of the program, on a settings file when it is given one.
struct ProgramRun
{
    explicit ProgramRun(const QString &settingsFile = QString())
        : simulator(services(), &silence)
    {
        // Has to come before start(), so that the saved places are known when the windows are
        // placed.
        if (!settingsFile.isEmpty())
            simulator.useSettingsFile(SettingsFilePlace::at(settingsFile));
        simulator.start();
    }

    // Called while simulator is still being constructed, so it may use only yes, which is declared
    // earlier. The empty functions keep a lamp test from waiting and quit() from ending the test
    // program.
    ConsoleServices services()
    {
        ConsoleServices given;
        given.messageBox = &yes;
        given.lampTestWait = [](int) {};
        given.endProgram = [] {};
        return given;
    }

    OperationPanel &console() { return simulator.operationPanel(); }
    QRect screen() { return console().screen()->availableGeometry(); }
    void togglePreview() { child<QPushButton>(console(), QStringLiteral("Check4"))->click(); }

    // The order matters: simulator is given pointers to the two members above it, so it must be
    // constructed after them and destroyed before them.
    SilentCommands silence;
    Yes yes;
    Simulator simulator;
};

TEST(ConsolePlacement, TheTicketPreviewOpenedInTheFirstRunCornerKeepsTheWholeConsoleOnTheScreen)
{
    ProgramRun run;
    OperationPanel &console = run.console();
    ASSERT_EQ(console.frameGeometry().bottomRight(), run.screen().bottomRight());

    run.togglePreview();
    EXPECT_EQ(console.width(), 594);
    // The console grows by 241 pixels, from 353 to 594, with its right edge in place, so it has to
    // move left by as much.
    EXPECT_EQ(console.frameGeometry().bottomRight(), run.screen().bottomRight());
    run.togglePreview();
    EXPECT_EQ(console.width(), 353);
    EXPECT_TRUE(run.screen().contains(console.frameGeometry()));
}

TEST(ConsolePlacement, PlacesSavedPartlyOffTheScreenComeBackWhole)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("unario.in4"));
    QRect screen;
    {
        // The block ends the first run before the second starts; screen is declared outside so
        // that its value outlasts it.
        ProgramRun first(settings);
        screen = first.screen();
        first.togglePreview();
        // Dragged by the title bar until little more than it shows.
        first.console().move(screen.right() - 200, screen.bottom() - 40);
        first.simulator.mainWindow().move(screen.right() - 300, screen.bottom() - 100);
        first.console().quit();
    }
    ProgramRun second(settings);
    // The width shows that the open preview was restored too, so the place is checked for the wide
    // console.
    EXPECT_EQ(second.console().width(), 594);
    EXPECT_EQ(second.console().frameGeometry().bottomRight(), screen.bottomRight());
    EXPECT_EQ(second.simulator.mainWindow().frameGeometry().bottomRight(), screen.bottomRight());
}

} // namespace
