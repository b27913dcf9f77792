/*
 * Runs the whole simulator inside the test on a settings file in a temporary folder and checks
 * what passes from one run to the next. A ProgramRun loads the file while it is being constructed.
 * The test then works the controls and quits through the operation panel, and another ProgramRun
 * on the same path shows what the quit wrote. Prompts are recorded instead of shown, so an empty
 * list means that a load or save had nothing to report. Other tests start from a prepared file or
 * block the save, then compare the prompts and the bytes left on disk.
 */
#include "app/simulator.h"

#include "console/message_box.h"
#include "console/operation_panel.h"
#include "controls/segment_digit.h"
#include "controls/stop_name_strip.h"
#include "settings/color_button.h"
#include "settings/options_dialog.h"
#include "settings/program_settings_records.h"
#include "settings_file/settings_file_codec.h"
#include "sound/command_interface.h"

#include "sound/silent_commands.h"
#include "support/child_widget.h"
#include "support/file_contents.h"
#include "support/file_size_limit.h"
#include "support/panel_window_probe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <optional>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

// Answers each prompt with Ok at once, so no modal box can hold up the test, and keeps the text
// for the checks.
class MessageRecorder : public MessageBox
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

// One run of the program on a settings file of the test's own.
struct ProgramRun
{
    // The file place is set before start(), so that the start-up works on the test's file.
    explicit ProgramRun(const QString &path)
        : simulator(services(), &silence)
    {
        simulator.useSettingsFile(SettingsFilePlace::at(path));
        simulator.start();
    }

    // Runs inside the constructor's initializer list, before the simulator exists. That works
    // because messages and ended are declared ahead of simulator and are already initialized.
    ConsoleServices services()
    {
        ConsoleServices given;
        given.messageBox = &messages;
        given.lampTestWait = [](int) {};
        // Only sets a flag, so the test goes on after a quit. The lambda holds this, so the
        // ProgramRun must outlive its simulator's use of it and must not be copied or moved.
        given.endProgram = [this] { ended = true; };
        return given;
    }

    // Turns the current settings into the records the file is made of, so that one comparison
    // covers all the fields of two runs.
    SettingsRecords options()
    {
        SettingsRecords records;
        ProgramSettingsRecords::store(simulator.settings().value(), records);
        return records;
    }

    SilentCommands silence;
    MessageRecorder messages;
    bool ended = false;
    // Declared last on purpose: members are destroyed in reverse order, so the simulator goes
    // while the silence and messages it was given pointers to are still alive.
    Simulator simulator;
};

// A change on every page, as a user makes it through the controls and the pickers.
void changeEveryPage(OptionsDialog &options, CurrentSettings &current)
{
    // The folder names hold Japanese characters, so the comparison after the reload also covers
    // the text encoding of the file.
    child<QLineEdit>(options, QStringLiteral("Text2(0)"))->setText(QStringLiteral("/data/運賃"));
    child<QLineEdit>(options, QStringLiteral("Text2(1)"))->setText(QStringLiteral("/data/放送"));
    child<QCheckBox>(options, QStringLiteral("Check1"))->setChecked(false);
    child<ColorButton>(options, QStringLiteral("Command5(1)"))->setBackColor(0x00123456);
    child<QComboBox>(options, QStringLiteral("Combo2"))->setCurrentIndex(3);
    child<QCheckBox>(options, QStringLiteral("Check2"))->setChecked(true);
    child<QRadioButton>(options, QStringLiteral("Option3(1)"))->setChecked(true);
    child<QRadioButton>(options, QStringLiteral("Option3(6)"))->setChecked(true);
    child<QLineEdit>(options, QStringLiteral("txtSelectPanel(0)"))->setText(QStringLiteral("/p/off.bmp"));
    child<ColorButton>(options, QStringLiteral("Command8(0)"))->setBackColor(0x00102030);
    // Each Check3 box is ticked before the Combo4 list of the same number is set. The indexes 5, 9
    // and 7 for slots 0, 4 and 3 differ, so values saved under the wrong slot cannot go unnoticed.
    child<QCheckBox>(options, QStringLiteral("Check3(0)"))->setChecked(true);
    child<QComboBox>(options, QStringLiteral("Combo4(0)"))->setCurrentIndex(5);
    child<QCheckBox>(options, QStringLiteral("Check3(4)"))->setChecked(true);
    child<QCheckBox>(options, QStringLiteral("Check3(3)"))->setChecked(true);
    child<QComboBox>(options, QStringLiteral("Combo4(4)"))->setCurrentIndex(9);
    child<QComboBox>(options, QStringLiteral("Combo4(3)"))->setCurrentIndex(7);
    child<ColorButton>(options, QStringLiteral("Command9(0)"))->setBackColor(0x00405060);
    child<QComboBox>(options, QStringLiteral("Combo3"))->setCurrentIndex(2);
    child<QCheckBox>(options, QStringLiteral("Check4"))->setChecked(true);
    // Slot 2 has no sound of its own.
    for (int slot : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10})
        indexedChild<QLineEdit>(options, u"txtSelectSound", slot)->setText(QStringLiteral("/s/%1.wav").arg(slot));
    child<QRadioButton>(options, QStringLiteral("Option6(0)"))->setChecked(true);
    child<QRadioButton>(options, QStringLiteral("Option2(1)"))->setChecked(true);
    child<QComboBox>(options, QStringLiteral("Combo1"))->setCurrentIndex(4);
    child<QRadioButton>(options, QStringLiteral("Option7(1)"))->setChecked(true);
    child<QRadioButton>(options, QStringLiteral("Option2(3)"))->setChecked(true);
    child<QCheckBox>(options, QStringLiteral("chkUseSeiriPrev"))->setChecked(true);
    child<QLineEdit>(options, QStringLiteral("txtSeiriPlgDir"))->setText(QStringLiteral("/t/ticket.4SP"));
    child<QRadioButton>(options, QStringLiteral("Option4(2)"))->setChecked(true);
    // The date comes from the date picker, which answers nobody here.
    ProgramSettings picked = current.value();
    // The copy was taken after the control changes above, so setting it back keeps them and alters
    // the date alone. A copy taken at the top of the function would carry the old values back in.
    picked.ticketPreview.fixedDate = QStringLiteral("2020/01/02");
    current.set(picked);
    // The custom colors are reached beside value(), not through it, so the test compares color 3
    // separately from the records.
    current.customColors().setColor(3, 0x00ABCDEF);
}

// The first run lives in a block of its own and is destroyed before the second one opens the same
// path. What it held is carried over in saved and savedConsole.
TEST(SettingsPersistence, RestoresEverySettingAfterTheQuit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unario.in4"));
    SettingsRecords saved;
    ProgramSettings::Console savedConsole;
    {
        ProgramRun first(path);
        Simulator &simulator = first.simulator;
        changeEveryPage(simulator.options(), simulator.settings());
        SegmentDigit *cell = PanelWindowProbe(simulator.mainWindow()).fareCell(7);
        cell->setShift(1);
        cell->setZeroMode(2);
        cell->setFillZero(3);
        OperationPanel &console = simulator.operationPanel();
        child<QScrollBar>(console, QStringLiteral("HScroll1(0)"))->setValue(9);
        child<QScrollBar>(console, QStringLiteral("HScroll1(1)"))->setValue(1500);
        child<QCheckBox>(console, QStringLiteral("Check2"))->setChecked(true);
        console.move(300, 210);
        simulator.mainWindow().move(45, 60);
        // Both snapshots are taken before the quit, so the second run is measured against what the
        // controls had set, not against what saving made of it.
        saved = first.options();
        savedConsole = console.settings();
        console.quit();
        EXPECT_TRUE(first.messages.prompts.isEmpty()) << first.messages.prompts.join(u'|').toStdString();
    }
    // Stops here if nothing was written: the second run would start as a first run, and every
    // later failure would only be a consequence.
    ASSERT_TRUE(QFile::exists(path));

    ProgramRun second(path);
    Simulator &simulator = second.simulator;
    EXPECT_TRUE(second.messages.prompts.isEmpty()) << second.messages.prompts.join(u'|').toStdString();
    EXPECT_EQ(second.options(), saved);
    EXPECT_EQ(simulator.settings().customColors().color(3), 0x00ABCDEFu);
    EXPECT_EQ(simulator.operationPanel().settings(), savedConsole);
    EXPECT_EQ(simulator.mainWindow().pos(), QPoint(45, 60));
    const SegmentDigit *cell = PanelWindowProbe(simulator.mainWindow()).fareCell(7);
    EXPECT_EQ(cell->shift(), 1);
    EXPECT_EQ(cell->zeroMode(), 2);
    EXPECT_EQ(cell->fillZero(), 3);
    // The cell next to the changed one keeps shift 0, which shows that the 1 of cell 7 was not
    // spread over its neighbor.
    EXPECT_EQ(PanelWindowProbe(simulator.mainWindow()).fareCell(8)->shift(), 0);
    // Applied as "OK" applies it, and every cell blank until a route is shown.
    PanelWindow &panel = simulator.mainWindow();
    EXPECT_FALSE(PanelWindowProbe(panel).ticketNumberLabel(1)->isVisible());
    // These values trace back to changeEveryPage(): 0x00102030 was set on Command8(0), 0x00405060
    // on Command9(0), and font mode 2 is the index chosen in Combo3.
    EXPECT_EQ(PanelWindowProbe(panel).fareCell(60)->backColor(), 0x00102030u);
    EXPECT_EQ(PanelWindowProbe(panel).fareCell(60)->value(), QVariant(QStringLiteral(" ")));
    EXPECT_EQ(panel.stopNameStrip()->backColor(), 0x00405060u);
    EXPECT_EQ(panel.stopNameStrip()->fontMode(), 2);
    EXPECT_EQ(simulator.settings().fixedPreviewDate(), QStringLiteral("2020/01/02"));
    EXPECT_TRUE(child<QComboBox>(simulator.options(), QStringLiteral("Combo4(0)"))->isEnabled());
}

TEST(SettingsPersistence, WithoutAFileStartsAsAFirstRunAndTheQuitWritesOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unario.in4"));
    ProgramRun run(path);
    EXPECT_TRUE(run.messages.prompts.isEmpty());
    // Index -1 means that no entry is selected, and the strip reports the same -1 as its font
    // mode.
    EXPECT_EQ(child<QComboBox>(run.simulator.options(), QStringLiteral("Combo3"))->currentIndex(), -1);
    EXPECT_EQ(run.simulator.mainWindow().stopNameStrip()->fontMode(), -1);
    run.simulator.operationPanel().quit();
    EXPECT_TRUE(run.messages.prompts.isEmpty());
    // The fixed date of today is the only text.
    EXPECT_EQ(fileContents(path).size(), 608);
}

// Three runs share one file: the first stores a plugin that exists, the second loads it and stores
// a path that does not exist, and the third has to start quietly with no companies.
TEST(SettingsPersistence, TheStoredPluginIsLoadedAgainAndAMissingOneSaysNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unario.in4"));
    // The quit belongs to the step because it writes the choice to the file. Checks on a run
    // therefore have to come before this call.
    const auto choosePlugin = [](ProgramRun &run, const QString &plugin) {
        child<QCheckBox>(run.simulator.options(), QStringLiteral("chkUseSeiriPrev"))->setChecked(true);
        child<QLineEdit>(run.simulator.options(), QStringLiteral("txtSeiriPlgDir"))->setText(plugin);
        run.simulator.operationPanel().quit();
    };
    {
        ProgramRun first(path);
        choosePlugin(first, QStringLiteral(UNARIO_PLUGINS_DIR "/barcode_ticket.4SP"));
    }
    {
        ProgramRun second(path);
        EXPECT_TRUE(second.messages.prompts.isEmpty()) << second.messages.prompts.join(u'|').toStdString();
        EXPECT_EQ(second.simulator.settings().ticketCompanies().size(), 3);
        EXPECT_GT(child<QListWidget>(second.simulator.options(), QStringLiteral("List1"))->count(), 0);
        EXPECT_EQ(child<QComboBox>(second.simulator.operationPanel(), QStringLiteral("Combo1"))->count(), 3);
        // The temporary folder never receives a file of this name, so the next start is sure to
        // miss it.
        choosePlugin(second, dir.filePath(QStringLiteral("gone.4SP")));
    }
    ProgramRun third(path);
    EXPECT_TRUE(third.messages.prompts.isEmpty()) << third.messages.prompts.join(u'|').toStdString();
    EXPECT_TRUE(third.simulator.settings().ticketCompanies().isEmpty());
}

TEST(SettingsPersistence, AListIndexBeyondItsListEndsTheLoadWithTheMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unario.in4"));
    SettingsRecords records;
    records.folderInfo.FareFolder = QStringLiteral("/data");
    records.panelInfo.ShowSeiriNum = 1;
    records.panelInfo.NumberingStyle = 12;
    // This value and those in ctrlDataInfo are applied after NumberingStyle. Had the load gone on
    // past the bad index 12, the two Check2 boxes tested at the end would show it.
    records.panelInfo.SeiriNumZeroPad = 1;
    records.ctrlDataInfo = {0, 9, 0, 1, 0, 0, 0};
    writeWholeFile(path, SettingsFileCodec().encode(records, SettingsFileCodec::Unencodable::Refuse).bytes);

    ProgramRun run(path);
    // Must be an ASSERT, since front() on an empty list is undefined.
    ASSERT_EQ(run.messages.prompts.size(), 1);
    EXPECT_EQ(run.messages.prompts.front(),
              QStringLiteral("エラー Code:380\r\n内容:プロパティの値が不正です。(NumberingStyle = 12, Combo2)"
                             "\r\nモジュール:mdlIniIo.LoadIni()"));
    // What came before stays, nothing after it is applied.
    EXPECT_EQ(run.simulator.settings().fareFolder(), QStringLiteral("/data"));
    EXPECT_FALSE(child<QCheckBox>(run.simulator.options(), QStringLiteral("Check2"))->isChecked());
    EXPECT_FALSE(child<QCheckBox>(run.simulator.operationPanel(), QStringLiteral("Check2"))->isChecked());
}

TEST(SettingsPersistence, AppliesAShortFileWithoutACrash)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unario.in4"));
    SettingsRecords records;
    records.folderInfo.FareFolder = QStringLiteral("/data/運賃");
    records.panelInfo.ShowSeiriNum = 1;
    const QByteArray bytes = SettingsFileCodec().encode(records, SettingsFileCodec::Unencodable::Refuse).bytes;
    // Only the first 20 bytes are written, which is enough for the whole fare folder to come back.
    // first() requires that the encoded records are at least that long.
    writeWholeFile(path, bytes.first(20));

    ProgramRun run(path);
    EXPECT_EQ(run.simulator.settings().fareFolder(), QStringLiteral("/data/運賃"));
    EXPECT_TRUE(child<QCheckBox>(run.simulator.options(), QStringLiteral("Check1"))->isChecked());
}

// One cause that makes the save fail; each case sets one of the two fields and leaves the other at
// its default.
struct FailedSave
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ between cases.
    const char *name;
    // A folder where the file should be: nothing can take its place.
    bool folderInTheWay = false;
    // In bytes; 0 means that no limit is set.
    rlim_t fileSizeLimit = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailedSave. Without it a failure would print the raw bytes of the struct.
void PrintTo(const FailedSave &failure, std::ostream *out)
{
    *out << failure.name;
}

class AFailedSave : public ::testing::TestWithParam<FailedSave>
{
};

// The quit says why in its box, goes on to the end, and the file keeps its old bytes.
TEST_P(AFailedSave, SaysSoAndKeepsTheOldFile)
{
    const FailedSave &failure = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unario.in4"));
    QByteArray old;
    // The subfolder keeps the folder at path from being empty, so it can be neither replaced by a
    // file nor removed as an empty folder. old stays empty in this branch and is not compared.
    if (failure.folderInTheWay) {
        ASSERT_TRUE(QDir().mkpath(path + u"/inside"));
    } else {
        ProgramRun first(path);
        first.simulator.operationPanel().quit();
        old = fileContents(path);
        ASSERT_EQ(old.size(), 608);
    }
    // Started before the limit is set, so that only the save of the quit runs into it.
    ProgramRun run(path);
    {
        // The optional creates a limit only for the case that asks for one, and the end of the
        // block destroys it before the checks. With 300 bytes allowed, a save of 608 stops before
        // it is half written.
        std::optional<FileSizeLimit> limit;
        if (failure.fileSizeLimit != 0)
            limit.emplace(failure.fileSizeLimit);
        run.simulator.operationPanel().quit();
    }
    EXPECT_EQ(run.messages.prompts.size(), 1);
    for (const QString &prompt : run.messages.prompts) {
        // \A and \z make the pattern cover the whole prompt, and since a dot matches no newline,
        // the reason has to fit on one line.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("\\Aエラー Code:[0-9]+\r\n内容:.+\\z")).match(prompt).hasMatch())
            << prompt.toStdString();
    }
    EXPECT_TRUE(run.ended);
    if (failure.folderInTheWay)
        EXPECT_TRUE(QFileInfo(path + u"/inside").isDir());
    else
        EXPECT_EQ(fileContents(path), old);
}

INSTANTIATE_TEST_SUITE_P(Causes, AFailedSave,
                         ::testing::Values(FailedSave{"FolderInTheWay", true, 0},
                                           FailedSave{"DiskFullAfter300Bytes", false, 300}),
                         [](const auto &info) { return std::string(info.param.name); });

// A SIGTERM while the quit is under way must not write the file a second time.
TEST(SettingsPersistence, TheQuitSavesOnceHoweverOftenItIsAsked)
{
    // Counts saves through a replaced service, so no settings file is involved. endProgram does
    // nothing, which leaves the simulator alive for the second quit.
    int saves = 0;
    ConsoleServices services;
    services.saveSettings = [&saves] { ++saves; };
    services.endProgram = [] {};
    SilentCommands silence;
    Simulator simulator(services, &silence);
    simulator.start();
    simulator.operationPanel().quit();
    simulator.operationPanel().quit();
    EXPECT_EQ(saves, 1);
}

} // namespace
