/*
 * Takes settings records into ProgramSettings and back, and checks what is kept, what is refused
 * and where a load stops. load() moves records into settings and reports a refusal, store() writes
 * settings out as records, and the codec stands between records and the bytes of a file. Several
 * tests first call store() to get valid records, change a few fields, load them, and then look at
 * the settings or at a second store(). A refusal does not undo what was taken before it, so many
 * expectations tell moved values from untouched ones.
 */
#include "settings/program_settings_records.h"
#include "settings_file/settings_file_codec.h"
#include "support/file_contents.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Records = SettingsRecords;
using Settings = ProgramSettings;

// Records 1 to 6 as nothing wrote them, so that a field store() forgets shows.
Records withoutOptions(Records records)
{
    // The records arrive by value, so the caller's own stay whole as the expected side of the
    // comparison. Those not reset here, such as digitCellSettings, ctrlDataInfo and formInfo,
    // reach store() with the values read from the file.
    records.folderInfo = {};
    records.panelInfo = {};
    records.digitInfo = {};
    records.chimeiInfo = {};
    records.soundInfo = {};
    records.seirikenInfo = {};
    return records;
}

// A file the program saved and one with a value changed on every page come back byte for byte.
TEST(ProgramSettingsRecords, SavedFilesComeBackByteForByte)
{
    for (const char *name : {"saved_defaults.in4", "every_page_changed.in4"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = fileContents(QStringLiteral(UNARIO_SETTINGS_DATA_DIR "/") + QLatin1StringView(name));
        // Empty contents would make the comparisons below say nothing about a saved file.
        ASSERT_FALSE(bytes.isEmpty());
        const Records records = SettingsFileCodec().decode(bytes).records;
        Settings settings;
        ASSERT_TRUE(ProgramSettingsRecords::load(records, settings).refusal.ok());
        Records stored = withoutOptions(records);
        ProgramSettingsRecords::store(settings, stored);
        // Equal records show that store() filled the six cleared records again; equal bytes show
        // that the codec also writes them as the file had them.
        EXPECT_EQ(stored, records);
        EXPECT_EQ(SettingsFileCodec().encode(stored, SettingsFileCodec::Unencodable::Substitute).bytes, bytes);
    }
}

// Each backlight state's picture goes into its own fields and comes back from the file to it.
TEST(ProgramSettingsRecords, EachBacklightStateKeepsItsOwnPicture)
{
    Settings settings;
    Settings::PanelPictures &pictures = settings.panelPictures;
    pictures.assignment = Settings::PictureAssignment::PerState;
    // The order is off, on 1, on 2. Only the middle state takes a user picture, so a mix-up with
    // it shows in the flags, while a swap of the outer two, both built in, shows in the paths
    // alone.
    pictures.choices = {Settings::PictureChoice::BuiltIn, Settings::PictureChoice::User, Settings::PictureChoice::BuiltIn};
    pictures.paths = {QStringLiteral("/p/off.bmp"), QStringLiteral("/p/on1.bmp"), QStringLiteral("/p/on2.bmp")};
    Records records;
    ProgramSettingsRecords::store(settings, records);
    const PanelInfo &panel = records.panelInfo;
    EXPECT_EQ(panel.PanelOffPath, QStringLiteral("/p/off.bmp"));
    EXPECT_EQ(panel.PanelOn1Path, QStringLiteral("/p/on1.bmp"));
    EXPECT_EQ(panel.PanelOn2Path, QStringLiteral("/p/on2.bmp"));
    // Each state has a pair of flags, built-in before user, with -1 for the chosen one: BuiltIn
    // gives -1, 0 and User gives 0, -1. The extra parentheses keep the commas inside the braces
    // from splitting the macro's arguments.
    EXPECT_EQ((std::vector{panel.PanelOffBuiltIn, panel.PanelOffUser, panel.PanelOn1BuiltIn, panel.PanelOn1User,
                           panel.PanelOn2BuiltIn, panel.PanelOn2User}),
              (std::vector<qint16>{-1, 0, 0, -1, -1, 0}));

    // Passes through encoded bytes instead of handing the records straight to load(), so the codec
    // has to keep the three states apart too.
    const SettingsFileCodec codec;
    const Records saved
        = codec.decode(codec.encode(records, SettingsFileCodec::Unencodable::Substitute).bytes).records;
    // A fresh object, so nothing is left over from the settings stored above.
    Settings loaded;
    ASSERT_TRUE(ProgramSettingsRecords::load(saved, loaded).refusal.ok());
    EXPECT_EQ(loaded.panelPictures, pictures);
}

// One field per option button, -1 chosen and 0 not; any value but 0 chooses, as a Boolean
// takes it; 0 lets only its own button go, so a group can end with none chosen.
TEST(ProgramSettingsRecords, OptionGroupsTakeTheFilesFlagsInTheirOrder)
{
    struct Case
    {
        const char *name;
        std::function<void(Records &)> write;
        // Reads the group's flags after the second store(), in the same order as `stored` lists
        // them.
        std::function<std::vector<qint16>(const Records &)> group;
        std::vector<qint16> stored;
    };
    const auto pictures = [](const Records &r) { return std::vector{r.panelInfo.PanelAuto, r.panelInfo.PanelCustom}; };
    const auto dates = [](const Records &r) {
        return std::vector{r.seirikenInfo.DateAtPrint, r.seirikenInfo.DateAtRouteSet, r.seirikenInfo.DateFixed};
    };
    const auto stepping = [](const Records &r) { return std::vector{r.soundInfo.StepSync, r.soundInfo.StepAsync}; };
    // Two -1 flags come back as 0, -1 because the second button takes the choice from the first.
    // DateAtRouteSet = 1 comes back as -1: the settings keep which button is chosen, not the
    // number that chose it.
    const Case cases[] = {
        {"per state", [](Records &r) { r.panelInfo.PanelAuto = 0; r.panelInfo.PanelCustom = -1; }, pictures, {0, -1}},
        {"both flags 0 choose none", [](Records &r) { r.panelInfo.PanelAuto = 0; r.panelInfo.PanelCustom = 0; }, pictures, {0, 0}},
        {"both chosen: the later wins", [](Records &r) { r.panelInfo.PanelAuto = -1; r.panelInfo.PanelCustom = -1; }, pictures, {0, -1}},
        {"a stored 1 chooses", [](Records &r) { r.seirikenInfo.DateAtPrint = 0; r.seirikenInfo.DateAtRouteSet = 1; r.seirikenInfo.DateFixed = 0; }, dates, {0, -1, 0}},
        {"a 0 for another button keeps the choice", [](Records &r) { r.seirikenInfo.DateAtPrint = 0; r.seirikenInfo.DateAtRouteSet = 0; r.seirikenInfo.DateFixed = -1; }, dates, {0, 0, -1}},
        {"wait for the stepping sound", [](Records &r) { r.soundInfo.StepSync = -1; r.soundInfo.StepAsync = 0; }, stepping, {-1, 0}},
        {"a 0 for the chosen button leaves none", [](Records &r) { r.soundInfo.StepSync = 0; r.soundInfo.StepAsync = 0; }, stepping, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings;  // a choice in every group to begin with
        Records records;
        // Fills every record from valid settings, so a field the case does not write cannot be
        // what load() refuses.
        ProgramSettingsRecords::store(settings, records);
        c.write(records);
        // Loads into the settings that still hold the starting choices, so two 0 flags must clear
        // a choice and not merely fail to make one.
        ASSERT_TRUE(ProgramSettingsRecords::load(records, settings).refusal.ok());
        // A new set of records, so the flags compared come from this store() and not from
        // c.write().
        Records stored;
        ProgramSettingsRecords::store(settings, stored);
        EXPECT_EQ(c.group(stored), c.stored);
    }
}

// A check takes 0 and 1, a list an index from -1 to its last entry; anything else stops the
// load with error 380 naming the field, the value and the control. What came before it is taken,
// what comes after keeps its old value.
TEST(ProgramSettingsRecords, AValueTheOptionsCannotHoldStopsTheLoad)
{
    struct Case
    {
        // The field's and the control's names as the refusal's description must spell them.
        const char *field;
        const char *control;
        qint16 value;
        std::function<void(Records &, qint16)> write;
        // False for the four panelInfo cases and true for the rest: the pictures are taken after
        // the panel's checks and its list, but before the digit, chimei, sound and seiriken
        // values.
        bool panelPicturesTaken;
    };
    // The list values sit just outside the range: NumberingStyle ends at index 11, so 12 is
    // refused, and so are 60 after 59, 150 after 149 and 5 after 4, while -2 is the first below
    // the empty choice. The checks refuse -1, although an option button's flag takes it as chosen.
    const Case cases[] = {
        {"ShowSeiriNum", "Check1", -1, [](Records &r, qint16 v) { r.panelInfo.ShowSeiriNum = v; }, false},
        {"NumberingStyle", "Combo2", 12, [](Records &r, qint16 v) { r.panelInfo.NumberingStyle = v; }, false},
        {"NumberingStyle", "Combo2", -2, [](Records &r, qint16 v) { r.panelInfo.NumberingStyle = v; }, false},
        {"SeiriNumZeroPad", "Check2", 2, [](Records &r, qint16 v) { r.panelInfo.SeiriNumZeroPad = v; }, false},
        {"InfoStopOn", "Check3(0)", -1, [](Records &r, qint16 v) { r.digitInfo.InfoStopOn = v; }, true},
        {"InfoStopCell", "Combo4(0)", 60, [](Records &r, qint16 v) { r.digitInfo.InfoStopCell = v; }, true},
        {"InfoStopFromZero", "Check3(4)", -1, [](Records &r, qint16 v) { r.digitInfo.InfoStopFromZero = v; }, true},
        {"InfoSeiriOn", "Check3(1)", -1, [](Records &r, qint16 v) { r.digitInfo.InfoSeiriOn = v; }, true},
        {"InfoSeiriCell", "Combo4(1)", 60, [](Records &r, qint16 v) { r.digitInfo.InfoSeiriCell = v; }, true},
        {"InfoRouteOn", "Check3(2)", -1, [](Records &r, qint16 v) { r.digitInfo.InfoRouteOn = v; }, true},
        {"InfoRouteCell", "Combo4(2)", 60, [](Records &r, qint16 v) { r.digitInfo.InfoRouteCell = v; }, true},
        {"InfoColumnOn", "Check3(3)", -1, [](Records &r, qint16 v) { r.digitInfo.InfoColumnOn = v; }, true},
        {"InfoColumn", "Combo4(4)", 150, [](Records &r, qint16 v) { r.digitInfo.InfoColumn = v; }, true},
        {"InfoColumnCell", "Combo4(3)", 60, [](Records &r, qint16 v) { r.digitInfo.InfoColumnCell = v; }, true},
        {"ChimeiFontMode", "Combo3", 5, [](Records &r, qint16 v) { r.chimeiInfo.ChimeiFontMode = v; }, true},
        {"ChimeiFontBold", "Check4", -1, [](Records &r, qint16 v) { r.chimeiInfo.ChimeiFontBold = v; }, true},
        {"StepColumn", "Combo1", 150, [](Records &r, qint16 v) { r.soundInfo.StepColumn = v; }, true},
        {"UsePreview", "chkUseSeiriPrev", -1, [](Records &r, qint16 v) { r.seirikenInfo.UsePreview = v; }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.value));
        Settings settings;
        // Differs from the date put into the records below, so a load that ran on too far would
        // show.
        settings.ticketPreview.fixedDate = QStringLiteral("2024/03/05");
        Records records;
        ProgramSettingsRecords::store(settings, records);
        // The folder and the date stand on either side of the values under test. The folder is
        // taken even when ShowSeiriNum is refused, and the date is not taken even when the refusal
        // is for UsePreview in its own record.
        records.folderInfo.FareFolder = QStringLiteral("/data/運賃");
        records.seirikenInfo.FixedDate = QStringLiteral("2031/01/02");
        c.write(records, c.value);
        const ProgramSettingsRecords::Loaded loaded = ProgramSettingsRecords::load(records, settings);
        EXPECT_EQ(loaded.refusal.code, ProgramSettingsRecords::InvalidPropertyValue);
        // In the first case the brackets hold "ShowSeiriNum = -1, Check1".
        EXPECT_EQ(loaded.refusal.description,
                  QStringLiteral("プロパティの値が不正です。(%1 = %2, %3)")
                      .arg(QString::fromLatin1(c.field))
                      .arg(c.value)
                      .arg(QString::fromLatin1(c.control)));
        EXPECT_EQ(loaded.panelPicturesTaken, c.panelPicturesTaken);
        EXPECT_EQ(settings.folders.fares, QStringLiteral("/data/運賃"));
        EXPECT_EQ(settings.ticketPreview.fixedDate, QStringLiteral("2024/03/05"));
    }
}

// The last entry of every list and the empty choice are taken and stored as they came.
TEST(ProgramSettingsRecords, EveryListTakesItsLastEntryAndNone)
{
    // Works as a switch for two passes: 0 puts each list on its last entry, -1 on the empty
    // choice.
    for (const qint16 last : {qint16(0), qint16(-1)}) {
        Records records;
        ProgramSettingsRecords::store(Settings(), records);
        const auto pick = [last](qint16 lastIndex) { return last == 0 ? lastIndex : qint16(-1); };
        records.panelInfo.NumberingStyle = pick(11);
        records.digitInfo.InfoStopCell = pick(59);
        records.digitInfo.InfoSeiriCell = pick(59);
        records.digitInfo.InfoRouteCell = pick(59);
        records.digitInfo.InfoColumn = pick(149);
        records.digitInfo.InfoColumnCell = pick(59);
        records.chimeiInfo.ChimeiFontMode = pick(4);
        records.soundInfo.StepColumn = pick(149);
        Settings settings;
        ASSERT_TRUE(ProgramSettingsRecords::load(records, settings).refusal.ok());
        // The record holds an index from 0 and the settings a column from 1, so index 149 becomes
        // column 150 and the empty choice, -1, becomes 0.
        EXPECT_EQ(settings.sounds.steppingFareColumn, last == 0 ? 150 : 0);
        Records stored;
        ProgramSettingsRecords::store(settings, stored);
        // Compares all the records, so a pick that disturbed some other field would show as well.
        EXPECT_EQ(stored, records);
    }
}

// The console's record stops at its first value the console cannot show, keeping what came
// before; the panel's place is taken only behind a whole record.
TEST(ProgramSettingsRecords, TheConsolesRecordStopsAtItsFirstRefusal)
{
    struct Case
    {
        const char *name;
        CtrlDataInfo record;  // InputMode, ScrollSpeed, ScrollWait, LateNight, PreviewOpen, PanelLeft, PanelTop
        // 0 when the whole record was taken, otherwise the code of the refusal that stopped it.
        int code;
        int speed;
        int wait;
        qint16 entryMode;
        bool lateNight;
    };
    // InputMode comes first in the record, but the rows show speed taken first, then wait, then
    // entry mode: a wait of 3001 leaves speed at 70 and entry mode at 0. A speed of 2001 fits
    // sixteen bits but not the bar and gives 380; 32768 is one past the largest sixteen-bit value
    // and gives 6. Entry mode 2 gives 340, yet both it and late night are kept.
    const std::vector<Case> cases{
        {"AtTheEnds", {1, 2000, 3000, 1, 1, 150, 300}, 0, 2000, 3000, 1, true},
        {"AtTheOtherEnds", {0, 1, 0, 0, 0, 150, 300}, 0, 1, 0, 0, false},
        {"SpeedPastItsBar", {1, 2001, 5, 1, 1, 150, 300}, 380, 7, 8, 0, false},
        {"SpeedBelowItsBar", {1, 0, 5, 1, 1, 150, 300}, 380, 7, 8, 0, false},
        {"SpeedBeyondSixteenBits", {1, 32768, 5, 1, 1, 150, 300}, 6, 7, 8, 0, false},
        {"WaitPastItsBar", {1, 70, 3001, 1, 1, 150, 300}, 380, 70, 8, 0, false},
        {"WaitBelowSixteenBits", {1, 70, -32769, 1, 1, 150, 300}, 6, 70, 8, 0, false},
        {"LateNightNeitherOnNorOff", {1, 70, 5, 2, 1, 150, 300}, 380, 70, 5, 1, false},
        {"AnEntryModeWithoutAFrameIsKept", {2, 70, 5, 1, 0, 150, 300}, 340, 70, 5, 2, true},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        Records records;
        records.ctrlDataInfo = row.record;
        records.formInfo = {1500, 750};
        Settings settings;
        // 7 and 8 occur in none of the records, so finding them afterwards proves that the value
        // was not taken.
        settings.console.scrollSpeed = 7;
        settings.console.scrollWait = 8;
        const ProgramSettingsRecords::Refusal refusal = ProgramSettingsRecords::loadConsole(records, settings);
        EXPECT_EQ(refusal.code, row.code);
        // Expected in every row, so the console's place has to be taken before the speed can stop
        // the load.
        EXPECT_EQ(settings.console.place, QPoint(150, 300));
        EXPECT_EQ(settings.console.scrollSpeed, row.speed);
        EXPECT_EQ(settings.console.scrollWait, row.wait);
        EXPECT_EQ(settings.console.entryMode, row.entryMode);
        EXPECT_EQ(settings.console.lateNight, row.lateNight);
        // Even code 340, which comes with every console value checked here taken, holds the
        // panel's place back.
        EXPECT_EQ(settings.panel.place, row.code == 0 ? QPoint(1500, 750) : QPoint());
    }
}

// A refusal among the options leaves the console's record and the panel's place untaken, and
// the cells' digit settings, which come first, taken.
TEST(ProgramSettingsRecords, AnOptionsRefusalLeavesTheConsoleAsItWas)
{
    Records records;
    ProgramSettingsRecords::store(Settings(), records);
    // One past the list's last index, 4.
    records.chimeiInfo.ChimeiFontMode = 5;
    // These values are all ones the console accepts, so it can stay at its defaults below only
    // because the load never got to it.
    records.ctrlDataInfo = {1, 70, 5, 1, 1, 150, 300};
    records.formInfo = {1500, 750};
    // Read back below at the same index, so a shift between the record's cells and the panel's
    // would show.
    records.digitCellSettings.at(59) = {1, 2, 3};
    Settings settings;
    const ProgramSettingsRecords::Loaded loaded = ProgramSettingsRecords::load(records, settings);
    EXPECT_EQ(loaded.refusal.code, ProgramSettingsRecords::InvalidPropertyValue);
    EXPECT_FALSE(loaded.optionsTaken);
    EXPECT_EQ(settings.console, Settings::Console());
    EXPECT_EQ(settings.panel.place, QPoint());
    EXPECT_EQ(settings.panel.cells.at(59), (DigitCellSetting{1, 2, 3}));
}

} // namespace
