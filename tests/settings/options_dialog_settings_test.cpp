/*
 * Checks that the options dialog and the stored settings records agree in both directions. Records
 * are loaded into settings, the settings are shown in the controls, and the dialog's settings are
 * stored into records again. The tests start from what the dialog holds and change only the fields
 * they are about, so the rest stays valid. The last test works without records: a change in a
 * control reaches the current settings at once, and settings put there from elsewhere reach the
 * controls.
 */
#include "settings/program_settings_records.h"
#include "tests/settings/options_dialog_fixture.h"

#include <functional>

namespace {

using Records = SettingsRecords;

// The dialog's records as it starts, changed by the test, shown in its controls and gathered again.
class OptionsDialogSettingsTest : public OptionsDialogTest
{
protected:
    // Reads from the dialog, not from a file. It serves both to get valid records to start from
    // and to gather the result after a change.
    Records loaded()
    {
        Records records;
        ProgramSettingsRecords::store(dialog.settings(), records);
        return records;
    }

    // A refused load fails the test here, so a case cannot pass on values that were never taken.
    Records appliedAndGathered(const Records &records)
    {
        EXPECT_EQ(show(records), 0);
        return loaded();
    }

    // The records taken as a load takes them and shown; the refusal's code.
    int show(const Records &records)
    {
        // Starts from the dialog's own settings, so whatever a refused load does not reach keeps
        // its present value.
        ProgramSettings settings = dialog.settings();
        const ProgramSettingsRecords::Refusal refusal = ProgramSettingsRecords::load(records, settings).refusal;
        // Shown after a refusal too, so that a test can see how far the load got.
        dialog.showSettings(settings);
        return refusal.code;
    }
};

// An option button is stored as -1 when selected and 0 when not, one field per button of its
// group; a group comes back as it was stored. A value other than 0 selects, as a Boolean takes it.
TEST_F(OptionsDialogSettingsTest, AnOptionGroupIsReadBackAsItWasStored)
{
    struct Case
    {
        const char *name;
        std::function<void(Records &)> store;
        std::function<std::vector<qint16>(const Records &)> group;
        // In the order in which the group function above reads the fields.
        std::vector<qint16> expected;
    };
    // The dialog is kept from one case to the next, so each case sets all the buttons of its group
    // and does not rely on what the case before left selected. The last case shows that the dialog
    // keeps the choice and not the number: 1 goes in and -1 comes out.
    const Case cases[] = {
        {"panel pictures chosen per state",
         [](Records &r) { r.panelInfo.PanelAuto = 0; r.panelInfo.PanelCustom = -1; },
         [](const Records &r) { return std::vector{r.panelInfo.PanelAuto, r.panelInfo.PanelCustom}; }, {0, -1}},
        {"OFF from the user's picture",
         [](Records &r) { r.panelInfo.PanelOffBuiltIn = 0; r.panelInfo.PanelOffUser = -1; },
         [](const Records &r) { return std::vector{r.panelInfo.PanelOffBuiltIn, r.panelInfo.PanelOffUser}; },
         {0, -1}},
        {"ON2 from the user's picture",
         [](Records &r) { r.panelInfo.PanelOn2BuiltIn = 0; r.panelInfo.PanelOn2User = -1; },
         [](const Records &r) { return std::vector{r.panelInfo.PanelOn2BuiltIn, r.panelInfo.PanelOn2User}; },
         {0, -1}},
        {"stepping sound finished first",
         [](Records &r) { r.soundInfo.StepSync = -1; r.soundInfo.StepAsync = 0; },
         [](const Records &r) { return std::vector{r.soundInfo.StepSync, r.soundInfo.StepAsync}; }, {-1, 0}},
        {"stepping sound by column",
         [](Records &r) { r.soundInfo.StepAlways = 0; r.soundInfo.StepByColumn = -1; },
         [](const Records &r) { return std::vector{r.soundInfo.StepAlways, r.soundInfo.StepByColumn}; }, {0, -1}},
        {"speech while the sound plays",
         [](Records &r) { r.soundInfo.PreSync = 0; r.soundInfo.PreAsync = -1; },
         [](const Records &r) { return std::vector{r.soundInfo.PreSync, r.soundInfo.PreAsync}; }, {0, -1}},
        {"sound before speech by flag",
         [](Records &r) { r.soundInfo.PreAlways = 0; r.soundInfo.PreByFlag = -1; },
         [](const Records &r) { return std::vector{r.soundInfo.PreAlways, r.soundInfo.PreByFlag}; }, {0, -1}},
        {"the fixed ticket date",
         [](Records &r) { r.seirikenInfo.DateAtPrint = 0; r.seirikenInfo.DateAtRouteSet = 0; r.seirikenInfo.DateFixed = -1; },
         [](const Records &r) {
             return std::vector{r.seirikenInfo.DateAtPrint, r.seirikenInfo.DateAtRouteSet, r.seirikenInfo.DateFixed};
         },
         {0, 0, -1}},
        {"a stored 1 selects and reads back as -1",
         [](Records &r) { r.seirikenInfo.DateAtPrint = 0; r.seirikenInfo.DateAtRouteSet = 1; r.seirikenInfo.DateFixed = 0; },
         [](const Records &r) {
             return std::vector{r.seirikenInfo.DateAtPrint, r.seirikenInfo.DateAtRouteSet, r.seirikenInfo.DateFixed};
         },
         {0, -1, 0}},
    };
    for (const Case &c : cases) {
        // Adds the case's name to a failure, which would otherwise show only the numbers.
        SCOPED_TRACE(c.name);
        Records records = loaded();
        c.store(records);
        EXPECT_EQ(c.group(appliedAndGathered(records)), c.expected);
    }
}

// ON1 and ON2 are set apart: each shows and gathers its own choice and path.
TEST_F(OptionsDialogSettingsTest, OnOneAndOnTwoKeepTheirOwnPictures)
{
    Records records = loaded();
    PanelInfo &panel = records.panelInfo;
    panel.PanelAuto = 0;
    panel.PanelCustom = -1;
    // ON1 takes the user's picture and ON2 the built-in one, so that mixing up the two would show.
    panel.PanelOn1BuiltIn = 0;
    panel.PanelOn1User = -1;
    panel.PanelOn2BuiltIn = -1;
    panel.PanelOn2User = 0;
    panel.PanelOn1Path = QStringLiteral("/p/on1.bmp");
    panel.PanelOn2Path = QStringLiteral("/p/on2.bmp");
    ASSERT_EQ(show(records), 0);
    // Both buttons can be checked at once only if they belong to separate groups; within one
    // group, checking the second would clear the first.
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option3(2)"))->isChecked());
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option3(4)"))->isChecked());
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtSelectPanel(1)"))->text(), QStringLiteral("/p/on1.bmp"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtSelectPanel(2)"))->text(), QStringLiteral("/p/on2.bmp"));
    // Compares the whole record, so a field that changed on the way without being meant to is
    // found as well.
    EXPECT_EQ(loaded().panelInfo, panel);
}

// A check box takes 0 and 1 only: -1, a Boolean's true, ends the load with the value and the
// control named; what came before it stays applied, nothing after it is.
TEST_F(OptionsDialogSettingsTest, ACheckStateOfMinusOneIsRefused)
{
    struct Case
    {
        const char *field;
        const char *control;
        std::function<void(Records &)> store;
    };
    // Pairs each check box with the field it is stored in. Only one field is bad per case, so the
    // refusal can come from nothing else.
    const Case cases[] = {
        {"ShowSeiriNum", "Check1", [](Records &r) { r.panelInfo.ShowSeiriNum = -1; }},
        {"SeiriNumZeroPad", "Check2", [](Records &r) { r.panelInfo.SeiriNumZeroPad = -1; }},
        {"InfoStopOn", "Check3(0)", [](Records &r) { r.digitInfo.InfoStopOn = -1; }},
        {"InfoStopFromZero", "Check3(4)", [](Records &r) { r.digitInfo.InfoStopFromZero = -1; }},
        {"InfoSeiriOn", "Check3(1)", [](Records &r) { r.digitInfo.InfoSeiriOn = -1; }},
        {"InfoRouteOn", "Check3(2)", [](Records &r) { r.digitInfo.InfoRouteOn = -1; }},
        {"InfoColumnOn", "Check3(3)", [](Records &r) { r.digitInfo.InfoColumnOn = -1; }},
        {"ChimeiFontBold", "Check4", [](Records &r) { r.chimeiInfo.ChimeiFontBold = -1; }},
        {"UsePreview", "chkUseSeiriPrev", [](Records &r) { r.seirikenInfo.UsePreview = -1; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        Records records = loaded();
        // The folder is taken before the check states and the fixed date after them. Together they
        // mark the point where the load stopped.
        records.folderInfo.FareFolder = QStringLiteral("/data/運賃");
        records.seirikenInfo.FixedDate = QStringLiteral("2031/01/02");
        c.store(records);
        EXPECT_EQ(show(records), ProgramSettingsRecords::InvalidPropertyValue);
        // The -1 must not pass for a checked box: the box stays clear.
        EXPECT_FALSE(control<QCheckBox>(QString::fromLatin1(c.control))->isChecked());
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("Text2(0)"))->text(), QStringLiteral("/data/運賃"));
        // Holds even for "UsePreview", which is in the same record as the date: the load stops
        // within a record, not just between records.
        EXPECT_NE(control<QLabel>(QStringLiteral("Label10"))->text(), QStringLiteral("2031/01/02"));
    }
}

} // namespace

namespace {

// What the user changes is in the current settings at once, before "OK"; a value set from
// elsewhere shows in the controls.
TEST_F(OptionsDialogTest, EachChangeGoesIntoTheCurrentSettingsAsItIsMade)
{
    // The click has to turn the preview on, so this relies on the box being clear when the dialog
    // opens.
    click(control<QCheckBox>(QStringLiteral("chkUseSeiriPrev")));
    EXPECT_TRUE(current.ticketPreviewUsed());
    control<QLineEdit>(QStringLiteral("txtSelectSound(10)"))->setText(QStringLiteral("s3.wav"));
    EXPECT_EQ(current.soundPath(SoundSlot::SteppingColumnValue3), QStringLiteral("s3.wav"));
    // The list counts from 0 and the fare columns from 1, so index 149 is column 150.
    control<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(149);
    EXPECT_EQ(current.steppingSoundRule().fareColumn, 150);
    click(control<QRadioButton>(QStringLiteral("Option4(2)")));
    EXPECT_EQ(current.previewDateChoice(), PreviewDateChoice::Fixed);
    // The dialog is still open, so closing it cannot be what passed the changes on.
    EXPECT_TRUE(dialog.isVisible());

    // Starts from the current value, so that the changes made above are kept when it is set again.
    ProgramSettings elsewhere = current.value();
    elsewhere.folders.announcements = QStringLiteral("/data/放送");
    elsewhere.ticketPreview.fixedDate = QStringLiteral("2031/01/02");
    current.set(elsewhere);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("Text2(1)"))->text(), QStringLiteral("/data/放送"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label10"))->text(), QStringLiteral("2031/01/02"));
    // Filling the controls can set off their own change signals; had these written anything
    // different back, the two would no longer be equal.
    EXPECT_EQ(current.value(), elsewhere);
}

} // namespace
