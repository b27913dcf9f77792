/*
 * Builds a whole Simulator for each test, starts it, and checks what its windows, settings and
 * shutdown then show. Widgets are found by object name through child(), and the panel's cells and
 * labels through PanelWindowProbe. The first tests look at the state right after start(); others
 * edit the options dialog and press its Command4 button, because the panel takes the edits only on
 * that press. The signal and ticket tests hand in ConsoleServices with replaced callbacks, which
 * have to be set before the Simulator is built from them.
 */
#include "app/simulator.h"

#include "console/operation_panel.h"
#include "console/picture_box.h"

#include "announce/speech_engine.h"

#include "controls/segment_digit.h"
#include "controls/stop_name_strip.h"
#include "settings/color_button.h"
#include "settings/options_dialog.h"

#include "support/child_widget.h"
#include "support/panel_window_probe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <csignal>

#include <gtest/gtest.h>

namespace {

TEST(Simulator, StartsWithTheLabelsNumberedAndTheOptionsApplied)
{
    Simulator simulator;
    simulator.start();
    PanelWindow &panel = simulator.mainWindow();
    EXPECT_TRUE(panel.isVisible());
    // start() leaves no options dialog behind, so it is this call that makes one; making it must
    // not also show it.
    EXPECT_FALSE(simulator.options().isVisible());
    EXPECT_TRUE(child<QCheckBox>(simulator.options(), QStringLiteral("Check1"))->isChecked());
    // 1 and 60 are the ends of the numbered range, while 9 and 10 lie on either side of the change
    // from one digit to two.
    for (int position : {1, 9, 10, 60}) {
        EXPECT_TRUE(PanelWindowProbe(panel).ticketNumberLabel(position)->isVisible());
        EXPECT_EQ(PanelWindowProbe(panel).ticketNumberLabel(position)->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    // The labels use full-width digits, so a comparison with an ASCII "1" would fail.
    EXPECT_EQ(PanelWindowProbe(panel).ticketNumberLabel(1)->text(), QStringLiteral("１"));
    EXPECT_EQ(PanelWindowProbe(panel).ticketNumberLabel(60)->text(), QStringLiteral("６０"));
    EXPECT_EQ(PanelWindowProbe(panel).fareCell(30)->backColor(), 0x00808080u);
    EXPECT_EQ(PanelWindowProbe(panel).fareCell(30)->litColor(), 0x0072D2F8u);
    EXPECT_EQ(PanelWindowProbe(panel).clockCell(0)->unlitColor(), 0x00969696u);
    EXPECT_EQ(panel.stopNameStrip()->foreColor(), 0x0000FFFFu);
    EXPECT_EQ(panel.stopNameStrip()->fontMode(), -1);
    // Equal cache keys mean shared picture data, a stricter demand than equal pixels: a picture
    // loaded a second time would get a key of its own.
    for (int state = 0; state < 3; ++state)
        EXPECT_EQ(panel.builtInPicture(state).cacheKey(), panel.picture().cacheKey());
}

// The six pages cost the first paint a frame or more; nobody needs them before they are opened.
TEST(Simulator, StartsWithoutMakingTheOptionsDialog)
{
    Simulator simulator;
    simulator.start();
    // The search goes through the application's top-level windows because asking
    // simulator.options() would itself create the dialog.
    for (const QWidget *window : QApplication::topLevelWidgets())
        EXPECT_NE(window->objectName(), QStringLiteral("frmOption"));
    EXPECT_TRUE(simulator.settings().value().ticketNumbers.shown);
}

// A driver types the route at once, without a click on the console first.
TEST(Simulator, StartsWithTheKeyboardOnTheConsole)
{
    Simulator simulator;
    simulator.start();
    // Activation is reported through the event loop some time after start(), hence a wait of up to
    // 1000 ms instead of a direct check.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&simulator.operationPanel(), 1000));
}

TEST(Simulator, OkWithTheLabelsOffHidesThemAll)
{
    Simulator simulator;
    simulator.start();
    child<QCheckBox>(simulator.options(), QStringLiteral("Check1"))->setChecked(false);
    child<QPushButton>(simulator.options(), QStringLiteral("Command4"))->click();
    EXPECT_FALSE(simulator.options().isVisible());
    for (int position = 1; position <= 60; ++position)
        EXPECT_FALSE(PanelWindowProbe(simulator.mainWindow()).ticketNumberLabel(position)->isVisible());
}

} // namespace

namespace {

// Command8(0) carries the cells' background, Command8(2) their lit colour and Command9(1) the
// strip's text colour. The dialog's own sample digit follows a choice at once, while the panel
// keeps its starting colours until Command4 is clicked.
TEST(Simulator, OkAppliesTheCellAndStripColoursOnlyThen)
{
    Simulator simulator;
    simulator.start();
    OptionsDialog &options = simulator.options();
    child<ColorButton>(options, QStringLiteral("Command8(0)"))->setBackColor(0x00000000);
    child<ColorButton>(options, QStringLiteral("Command8(2)"))->setBackColor(0x000000FF);
    child<ColorButton>(options, QStringLiteral("Command9(1)"))->setBackColor(0x00FFFFFF);
    // The panel's cell still has the grey it started with, although the sample digit on the next
    // line is already black.
    EXPECT_EQ(PanelWindowProbe(simulator.mainWindow()).fareCell(1)->backColor(), 0x00808080u);
    EXPECT_EQ(child<SegmentDigit>(options, QStringLiteral("M_Degit1"))->backColor(), 0x00000000u);

    child<QPushButton>(options, QStringLiteral("Command4"))->click();
    PanelWindow &panel = simulator.mainWindow();
    for (int cell : {1, 60}) {
        EXPECT_EQ(PanelWindowProbe(panel).fareCell(cell)->backColor(), 0x00000000u);
        EXPECT_EQ(PanelWindowProbe(panel).fareCell(cell)->litColor(), 0x000000FFu);
    }
    EXPECT_EQ(PanelWindowProbe(panel).clockCell(1)->backColor(), 0x00000000u);
    EXPECT_EQ(panel.stopNameStrip()->foreColor(), 0x00FFFFFFu);
}

// A speech engine whose release the quit's steps can be seen to reach.
class SilentSpeech final : public SpeechEngine
{
public:
    explicit SilentSpeech(QStringList &steps) : m_steps(steps) {}
    ~SilentSpeech() override { m_steps << QStringLiteral("speech"); }
    void speak(const QString &) override {}
    void stop() override {}
    bool status() const override { return false; }
    void showSettings(QWidget *, const QString &) override {}

private:
    // Held by reference and written to in the destructor, so the list has to outlive the engine.
    QStringList &m_steps;
};

// A logout or `kill` ends the program as the quit box's "Yes" does, without the question.
class TerminationRequest : public ::testing::TestWithParam<int>
{
};

TEST_P(TerminationRequest, EndsTheProgramAsTheQuitDoes)
{
    // Declared ahead of the simulator and therefore destroyed after it; an engine released as late
    // as the simulator's own destruction still finds the list alive.
    QStringList steps;
    ConsoleServices services;
    services.createSpeechEngine = [&steps] { return std::make_unique<SilentSpeech>(steps); };
    services.saveSettings = [&steps] { steps << QStringLiteral("settings"); };
    // Only notes the step, so the test process goes on and can check the order.
    services.endProgram = [&steps] { steps << QStringLiteral("end"); };
    Simulator simulator(services);
    simulator.start();

    // The signal goes to the test process itself. Its default action would end the whole test run,
    // so start() must have left a handler in place by now.
    std::raise(GetParam());
    // The quit is carried out from the event loop, not inside raise(). The wait ends at the first
    // entry, so the comparison below also requires the three steps to follow each other without a
    // return to this loop.
    EXPECT_TRUE(QTest::qWaitFor([&steps] { return !steps.isEmpty(); }, 2000));
    EXPECT_EQ(steps, (QStringList{QStringLiteral("speech"), QStringLiteral("settings"),
                                  QStringLiteral("end")}));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationRequest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto &info) {
                             // The text becomes the last part of the test's name, as in
                             // "EndsTheProgramAsTheQuitDoes/Term", where only letters, digits and
                             // underscores are allowed.
                             return std::string(info.param == SIGTERM ? "Term" : "Interrupt");
                         });

// The whole way a ticket takes: a sample plug-in chosen in the options, a sample route set on the
// console, and the preview drawing the ticket of every stop it steps to.
TEST(Simulator, ThePreviewDrawsTheTicketOfEveryStop)
{
    ConsoleServices services;
    services.lampTestWait = [](int) {};
    services.createSpeechEngine = []() -> std::unique_ptr<SpeechEngine> { return nullptr; };
    Simulator simulator(services);
    simulator.start();
    OptionsDialog &options = simulator.options();
    const QString plugin = QStringLiteral(UNARIO_PLUGINS_DIR "/barcode_ticket.4SP");
    child<QCheckBox>(options, QStringLiteral("chkUseSeiriPrev"))->setChecked(true);
    child<QLineEdit>(options, QStringLiteral("txtSeiriPlgDir"))->setText(plugin);
    ASSERT_TRUE(options.showPlugin(plugin));
    // The settings are copied, changed in one field and set again as a whole, so the other values
    // stay as they were.
    ProgramSettings samples = simulator.settings().value();
    samples.folders.fares = QStringLiteral(UNARIO_SAMPLES_DIR);
    simulator.settings().set(samples);

    OperationPanel &console = simulator.operationPanel();
    // No call lies between setting the folder and this count, so set() alone has to bring the
    // three entries into the list.
    EXPECT_EQ(child<QComboBox>(console, QStringLiteral("Combo1"))->count(), 3);
    console.setRoute(QStringLiteral("12"), QStringLiteral("1"), false);
    const auto *preview = child<PictureBox>(console, QStringLiteral("picSeirikenPrev"));
    // Made with the preview's size and format, because QImage treats images of different sizes as
    // unequal and the checks against white would then pass without anything having been drawn.
    QImage white(preview->image().size(), preview->image().format());
    white.fill(Qt::white);
    // A QImage copy shares its pixels until one side is changed, so this one keeps the first
    // ticket while the preview draws the next.
    const QImage first = preview->image();
    EXPECT_NE(first, white);
    console.stepStop(Step::Forward);
    const QImage second = preview->image();
    EXPECT_NE(second, white);
    EXPECT_NE(second, first);
}

} // namespace
