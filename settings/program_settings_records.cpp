/*
 * Turns a ProgramSettings value into the records of the settings file and back. store() copies
 * without checking; load() checks the fields in a fixed order through a Reader, which keeps the
 * first refusal and leaves everything after it untouched, so settings may end up partly new. Once
 * the options are through, load() goes on to loadConsole(), which has checks and texts of its own.
 * In the records a check box is 1 or 0, an option button -1 or 0, and a list its index with -1 for
 * none, while the settings hold cells and fare columns as numbers from 1.
 */
#include "settings/program_settings_records.h"

#include <QStringView>

#include <limits>
#include <optional>
#include <utility>

namespace {

using Refusal = ProgramSettingsRecords::Refusal;
using Settings = ProgramSettings;

qint16 checkFlag(bool on)
{
    return on ? 1 : 0;
}

// An option button is -1 when chosen and 0 when not.
template <typename Choice>
qint16 optionFlag(const std::optional<Choice> &chosen, Choice button)
{
    // An empty optional equals no button, so a group without a choice writes 0 for each of its
    // buttons. PictureAssignment::PerState gives PanelAuto 0 and PanelCustom -1.
    return chosen == button ? -1 : 0;
}

// A list's index is its number less one; -1 for none.
qint16 listIndex(int number)
{
    // Numbers run from 0 to 150, which gives -1..149 and fits a qint16.
    return static_cast<qint16>(number - 1);
}

// Reads the records' fields in their order until one is refused.
class Reader
{
public:
    // Set by refuse(); as long as it is not ok, the methods below leave their targets alone. The
    // first bad field is thus the one reported.
    Refusal refusal;

    // The target changes for 0 and 1 alone; -1, which a chosen option button has, is refused.
    // load() ignores the returned bool and asks refusal instead.
    bool check(QStringView field, QStringView control, qint16 state, bool &target)
    {
        if (!refusal.ok())
            return false;
        if (state != 0 && state != 1)
            return refuse(field, control, state);
        target = state == 1;
        return true;
    }

    // Any value but 0 chooses the button, as a Boolean property takes it; 0 lets it go, which
    // leaves the group without a choice only when it was this button.
    template <typename Choice>
    void option(qint16 flag, std::optional<Choice> &chosen, Choice button)
    {
        if (!refusal.ok())
            return;
        // Called for each button of a group in turn, so with two flags set the later button wins.
        // Starting from TicketDate::AtPrint, the flags 0, 0, -1 first empty the choice, then leave
        // it empty, then make it Fixed.
        if (flag != 0)
            chosen = button;
        else if (chosen == button)
            chosen.reset();
    }

    // An index into a list of count entries, -1 for none; kept as the index.
    void listIndex(QStringView field, QStringView control, qint16 index, int count, int &target)
    {
        if (!refusal.ok())
            return;
        if (index < -1 || index >= count) {
            refuse(field, control, index);
            return;
        }
        target = index;
    }

    // The same, kept as the number chosen: index + 1.
    void listNumber(QStringView field, QStringView control, qint16 index, int count, int &target)
    {
        // The index goes to a local first, so that a refusal leaves target as it was. After an
        // earlier refusal listIndex() returns at once with chosen still 0, and the test below
        // keeps that from being stored as 1. Index 59 becomes cell 60, and -1 becomes 0.
        int chosen = 0;
        listIndex(field, control, index, count, chosen);
        if (refusal.ok())
            target = chosen + 1;
    }

    // For fields taken without a range check. The cast turns the signed colour of a record into
    // the unsigned one of the settings bit for bit, the reverse of the cast in store().
    template <typename Value, typename Stored>
    void take(Value &target, const Stored &stored)
    {
        if (refusal.ok())
            target = static_cast<Value>(stored);
    }

private:
    bool refuse(QStringView field, QStringView control, qint32 value)
    {
        // Each arg() fills the lowest marker left, so the calls must come in the order field,
        // value, control: an InfoStopCell of 60 ends as "InfoStopCell = 60, Combo4(0)".
        refusal = {ProgramSettingsRecords::InvalidPropertyValue,
                   QStringLiteral("プロパティの値が不正です。(%1 = %2, %3)").arg(field).arg(value).arg(control)};
        return false;
    }
};

// The platform's texts of the console's refusals.
QString consoleRefusalText(int code)
{
    // The default stands for InvalidPropertyValue. Unlike the text made by refuse(), these name
    // neither field nor value.
    switch (code) {
    case ProgramSettingsRecords::Overflow:
        return QStringLiteral("オーバーフローしました。");
    case ProgramSettingsRecords::NoSuchControl:
        return QStringLiteral("コントロール配列の要素が存在しません。");
    default:
        return QStringLiteral("プロパティの値が不正です。");
    }
}

} // namespace

// Sets the fields one by one in the caller's records; whatever is not assigned below keeps its old
// value. Values are not checked, so one outside the range that load() accepts is written all the
// same and refused at the next load.
void ProgramSettingsRecords::store(const ProgramSettings &settings, SettingsRecords &records)
{
    using PA = Settings::PictureAssignment;
    using PC = Settings::PictureChoice;
    using Playing = Settings::Playing;
    using Choice = Settings::SoundChoice;
    using Date = Settings::TicketDate;

    FolderInfo &folders = records.folderInfo;
    folders.FareFolder = settings.folders.fares;
    folders.AnnouncementFolder = settings.folders.announcements;

    PanelInfo &panel = records.panelInfo;
    const Settings::TicketNumbers &numbers = settings.ticketNumbers;
    panel.ShowSeiriNum = checkFlag(numbers.shown);
    panel.SeiriNumColorOff = static_cast<qint32>(numbers.colors[0]);
    panel.SeiriNumColorOn1 = static_cast<qint32>(numbers.colors[1]);
    panel.SeiriNumColorOn2 = static_cast<qint32>(numbers.colors[2]);
    panel.NumberingStyle = static_cast<qint16>(numbers.numberingStyle);
    panel.SeiriNumZeroPad = checkFlag(numbers.zeroFill);
    const Settings::PanelPictures &pictures = settings.panelPictures;
    panel.PanelAuto = optionFlag(pictures.assignment, PA::BuiltInForAll);
    panel.PanelCustom = optionFlag(pictures.assignment, PA::PerState);
    panel.PanelOffBuiltIn = optionFlag(pictures.choices[0], PC::BuiltIn);
    panel.PanelOffUser = optionFlag(pictures.choices[0], PC::User);
    panel.PanelOn1BuiltIn = optionFlag(pictures.choices[1], PC::BuiltIn);
    panel.PanelOn1User = optionFlag(pictures.choices[1], PC::User);
    panel.PanelOn2BuiltIn = optionFlag(pictures.choices[2], PC::BuiltIn);
    panel.PanelOn2User = optionFlag(pictures.choices[2], PC::User);
    panel.PanelOffPath = pictures.paths[0];
    panel.PanelOn1Path = pictures.paths[1];
    panel.PanelOn2Path = pictures.paths[2];

    DigitInfo &digits = records.digitInfo;
    digits.CellBackColor = static_cast<qint32>(settings.cellColors.back);
    digits.CellUnlitColor = static_cast<qint32>(settings.cellColors.unlit);
    digits.CellLitColor = static_cast<qint32>(settings.cellColors.lit);
    const InformationDigits &info = settings.informationDigits;
    digits.InfoStopOn = checkFlag(info.stopOn);
    digits.InfoStopCell = listIndex(info.stopCell);
    digits.InfoStopFromZero = checkFlag(info.stopFromZero);
    digits.InfoSeiriOn = checkFlag(info.ticketOn);
    digits.InfoSeiriCell = listIndex(info.ticketCell);
    digits.InfoRouteOn = checkFlag(info.routeOn);
    digits.InfoRouteCell = listIndex(info.routeCell);
    digits.InfoColumnOn = checkFlag(info.columnOn);
    digits.InfoColumn = listIndex(info.column);
    digits.InfoColumnCell = listIndex(info.columnCell);

    ChimeiInfo &strip = records.chimeiInfo;
    strip.ChimeiBackColor = static_cast<qint32>(settings.strip.back);
    strip.ChimeiForeColor = static_cast<qint32>(settings.strip.fore);
    strip.ChimeiFontMode = static_cast<qint16>(settings.strip.fontMode);
    strip.ChimeiFontBold = checkFlag(settings.strip.bold);

    SoundInfo &sound = records.soundInfo;
    const Settings::Sounds &sounds = settings.sounds;
    // The fields follow the record, not the slot numbers, so each index has to match the one in
    // load(). paths[2] has no field and isn't written.
    sound.SoundRouteSet = sounds.paths[0];
    sound.SoundReset = sounds.paths[1];
    sound.StepSync = optionFlag(sounds.steppingPlaying, Playing::WaitForEnd);
    sound.StepAsync = optionFlag(sounds.steppingPlaying, Playing::Beside);
    sound.StepAlways = optionFlag(sounds.steppingChoice, Choice::Always);
    sound.StepByColumn = optionFlag(sounds.steppingChoice, Choice::ByData);
    sound.SoundStep = sounds.paths[7];
    sound.StepColumn = listIndex(sounds.steppingFareColumn);
    sound.SoundStep1 = sounds.paths[8];
    sound.SoundStep2 = sounds.paths[9];
    sound.SoundStep3 = sounds.paths[10];
    sound.PreSync = optionFlag(sounds.announcementPlaying, Playing::WaitForEnd);
    sound.PreAsync = optionFlag(sounds.announcementPlaying, Playing::Beside);
    sound.PreAlways = optionFlag(sounds.announcementChoice, Choice::Always);
    sound.PreByFlag = optionFlag(sounds.announcementChoice, Choice::ByData);
    sound.SoundPre = sounds.paths[3];
    sound.SoundPre1 = sounds.paths[4];
    sound.SoundPre2 = sounds.paths[5];
    sound.SoundPre3 = sounds.paths[6];

    SeirikenInfo &ticket = records.seirikenInfo;
    const Settings::TicketPreview &preview = settings.ticketPreview;
    ticket.UsePreview = checkFlag(preview.used);
    ticket.PluginPath = preview.pluginPath;
    ticket.DateAtPrint = optionFlag(preview.date, Date::AtPrint);
    ticket.DateAtRouteSet = optionFlag(preview.date, Date::AtRouteSet);
    ticket.DateFixed = optionFlag(preview.date, Date::Fixed);
    ticket.FixedDate = preview.fixedDate;

    CtrlDataInfo &console = records.ctrlDataInfo;
    // Despite the names, PanelLeft and PanelTop hold the console's place; the panel's own goes to
    // formInfo below.
    console.PanelLeft = settings.console.place.x();
    console.PanelTop = settings.console.place.y();
    console.ScrollSpeed = settings.console.scrollSpeed;
    console.ScrollWait = settings.console.scrollWait;
    console.InputMode = settings.console.entryMode;
    console.PreviewOpen = checkFlag(settings.console.previewOpen);
    console.LateNight = checkFlag(settings.console.lateNight);

    records.digitCellSettings = settings.panel.cells;
    records.formInfo.FormLeft = settings.panel.place.x();
    records.formInfo.FormTop = settings.panel.place.y();
}

// Fields are taken into settings as they pass, so after a refusal those before the bad field are
// new and the rest keep what the caller passed in. The last member of the result is false when an
// option was refused and true once the options are through, whatever loadConsole() says.
ProgramSettingsRecords::Loaded ProgramSettingsRecords::load(const SettingsRecords &records,
                                                            ProgramSettings &settings)
{
    using PA = Settings::PictureAssignment;
    using PC = Settings::PictureChoice;
    using Playing = Settings::Playing;
    using Choice = Settings::SoundChoice;
    using Date = Settings::TicketDate;

    // Taken before the first check, so the digit cells are new even when an option is refused.
    settings.panel.cells = records.digitCellSettings;

    // The order of the calls decides which bad field is reported and how much of settings has
    // changed by then, so moving a line alters what a refused load leaves behind.
    Reader read;
    const FolderInfo &folders = records.folderInfo;
    read.take(settings.folders.fares, folders.FareFolder);
    read.take(settings.folders.announcements, folders.AnnouncementFolder);

    const PanelInfo &panel = records.panelInfo;
    Settings::TicketNumbers &numbers = settings.ticketNumbers;
    read.check(u"ShowSeiriNum", u"Check1", panel.ShowSeiriNum, numbers.shown);
    read.take(numbers.colors[0], panel.SeiriNumColorOff);
    read.take(numbers.colors[1], panel.SeiriNumColorOn1);
    read.take(numbers.colors[2], panel.SeiriNumColorOn2);
    read.listIndex(u"NumberingStyle", u"Combo2", panel.NumberingStyle, Settings::NumberingStyleCount,
                   numbers.numberingStyle);
    read.check(u"SeiriNumZeroPad", u"Check2", panel.SeiriNumZeroPad, numbers.zeroFill);
    Settings::PanelPictures &pictures = settings.panelPictures;
    read.option(panel.PanelAuto, pictures.assignment, PA::BuiltInForAll);
    read.option(panel.PanelCustom, pictures.assignment, PA::PerState);
    read.option(panel.PanelOffBuiltIn, pictures.choices[0], PC::BuiltIn);
    read.option(panel.PanelOffUser, pictures.choices[0], PC::User);
    read.option(panel.PanelOn1BuiltIn, pictures.choices[1], PC::BuiltIn);
    read.option(panel.PanelOn1User, pictures.choices[1], PC::User);
    read.option(panel.PanelOn2BuiltIn, pictures.choices[2], PC::BuiltIn);
    read.option(panel.PanelOn2User, pictures.choices[2], PC::User);
    read.take(pictures.paths[0], panel.PanelOffPath);
    read.take(pictures.paths[1], panel.PanelOn1Path);
    read.take(pictures.paths[2], panel.PanelOn2Path);
    // Noted at this point because a later refusal would hide it: a NumberingStyle of 12 makes it
    // false, while an InfoStopCell of 60 is met further down and leaves it true.
    const bool panelPicturesTaken = read.refusal.ok();

    const DigitInfo &digits = records.digitInfo;
    read.take(settings.cellColors.back, digits.CellBackColor);
    read.take(settings.cellColors.unlit, digits.CellUnlitColor);
    read.take(settings.cellColors.lit, digits.CellLitColor);
    InformationDigits &info = settings.informationDigits;
    constexpr int Cells = Settings::CellCount;
    constexpr int Columns = Settings::FareColumnCount;
    read.check(u"InfoStopOn", u"Check3(0)", digits.InfoStopOn, info.stopOn);
    read.listNumber(u"InfoStopCell", u"Combo4(0)", digits.InfoStopCell, Cells, info.stopCell);
    read.check(u"InfoStopFromZero", u"Check3(4)", digits.InfoStopFromZero, info.stopFromZero);
    read.check(u"InfoSeiriOn", u"Check3(1)", digits.InfoSeiriOn, info.ticketOn);
    read.listNumber(u"InfoSeiriCell", u"Combo4(1)", digits.InfoSeiriCell, Cells, info.ticketCell);
    read.check(u"InfoRouteOn", u"Check3(2)", digits.InfoRouteOn, info.routeOn);
    read.listNumber(u"InfoRouteCell", u"Combo4(2)", digits.InfoRouteCell, Cells, info.routeCell);
    read.check(u"InfoColumnOn", u"Check3(3)", digits.InfoColumnOn, info.columnOn);
    // The fare column is checked against 150, the cells against 60: an index of 100 is column 101
    // here but would be refused as a cell.
    read.listNumber(u"InfoColumn", u"Combo4(4)", digits.InfoColumn, Columns, info.column);
    read.listNumber(u"InfoColumnCell", u"Combo4(3)", digits.InfoColumnCell, Cells, info.columnCell);

    const ChimeiInfo &strip = records.chimeiInfo;
    read.take(settings.strip.back, strip.ChimeiBackColor);
    read.take(settings.strip.fore, strip.ChimeiForeColor);
    read.listIndex(u"ChimeiFontMode", u"Combo3", strip.ChimeiFontMode, Settings::StripFontModeCount,
                   settings.strip.fontMode);
    read.check(u"ChimeiFontBold", u"Check4", strip.ChimeiFontBold, settings.strip.bold);

    const SoundInfo &sound = records.soundInfo;
    Settings::Sounds &sounds = settings.sounds;
    read.take(sounds.paths[0], sound.SoundRouteSet);
    read.take(sounds.paths[1], sound.SoundReset);
    read.option(sound.StepSync, sounds.steppingPlaying, Playing::WaitForEnd);
    read.option(sound.StepAsync, sounds.steppingPlaying, Playing::Beside);
    read.option(sound.StepAlways, sounds.steppingChoice, Choice::Always);
    read.option(sound.StepByColumn, sounds.steppingChoice, Choice::ByData);
    read.take(sounds.paths[7], sound.SoundStep);
    // A bad index here leaves paths 0, 1 and 7 new, with 8 to 10 and the announcement's settings
    // as they were.
    read.listNumber(u"StepColumn", u"Combo1", sound.StepColumn, Columns, sounds.steppingFareColumn);
    read.take(sounds.paths[8], sound.SoundStep1);
    read.take(sounds.paths[9], sound.SoundStep2);
    read.take(sounds.paths[10], sound.SoundStep3);
    read.option(sound.PreSync, sounds.announcementPlaying, Playing::WaitForEnd);
    read.option(sound.PreAsync, sounds.announcementPlaying, Playing::Beside);
    read.option(sound.PreAlways, sounds.announcementChoice, Choice::Always);
    read.option(sound.PreByFlag, sounds.announcementChoice, Choice::ByData);
    read.take(sounds.paths[3], sound.SoundPre);
    read.take(sounds.paths[4], sound.SoundPre1);
    read.take(sounds.paths[5], sound.SoundPre2);
    read.take(sounds.paths[6], sound.SoundPre3);

    const SeirikenInfo &ticket = records.seirikenInfo;
    Settings::TicketPreview &preview = settings.ticketPreview;
    read.check(u"UsePreview", u"chkUseSeiriPrev", ticket.UsePreview, preview.used);
    read.take(preview.pluginPath, ticket.PluginPath);
    read.option(ticket.DateAtPrint, preview.date, Date::AtPrint);
    read.option(ticket.DateAtRouteSet, preview.date, Date::AtRouteSet);
    read.option(ticket.DateFixed, preview.date, Date::Fixed);
    read.take(preview.fixedDate, ticket.FixedDate);
    // The console and the panel's place are not touched when an option was refused.
    if (!read.refusal.ok())
        return {read.refusal, panelPicturesTaken, false};
    return {loadConsole(records, settings), panelPicturesTaken, true};
}

// Takes the fields in order up to the first bad one, like load(), but without a Reader; its
// refusals carry the console's texts.
ProgramSettingsRecords::Refusal ProgramSettingsRecords::loadConsole(const SettingsRecords &records,
                                                                    ProgramSettings &settings)
{
    using Console = Settings::Console;
    const CtrlDataInfo &record = records.ctrlDataInfo;
    Console &console = settings.console;
    console.place = {record.PanelLeft, record.PanelTop};
    // Returns 0 when the value was taken, else the refusal's code. The 16-bit range comes first,
    // since a value outside it would fail the second test too and get the other code: a
    // ScrollSpeed of 40000 is Overflow, 2500 is InvalidPropertyValue, 2000 is taken.
    const auto scrollValue = [](qint32 value, int lowest, int highest, int &target) {
        if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
            return Overflow;
        if (value < lowest || value > highest)
            return InvalidPropertyValue;
        target = value;
        return 0;
    };
    if (const int code = scrollValue(record.ScrollSpeed, Console::SlowestScrollSpeed, Console::FastestScrollSpeed,
                                     console.scrollSpeed))
        return {code, consoleRefusalText(code)};
    // The lower ends differ: a speed of 0 is refused, a wait of 0 is taken.
    if (const int code = scrollValue(record.ScrollWait, Console::ShortestScrollWait, Console::LongestScrollWait,
                                     console.scrollWait))
        return {code, consoleRefusalText(code)};
    // Stored ahead of its test below, so that a mode other than 0 or 1 is kept even though it is
    // refused.
    console.entryMode = record.InputMode;
    // The first pair spells out its type and the second takes it over. With a bad LateNight,
    // previewOpen has already been set.
    for (const auto &[state, target] : {std::pair<qint16, bool *>{record.PreviewOpen, &console.previewOpen},
                                        {record.LateNight, &console.lateNight}}) {
        if (state != 0 && state != 1)
            return {InvalidPropertyValue, consoleRefusalText(InvalidPropertyValue)};
        *target = state == 1;
    }
    // Comes after the flags, so a record with a bad flag and a bad mode reports the flag.
    if (console.entryMode != 0 && console.entryMode != 1)
        return {NoSuchControl, consoleRefusalText(NoSuchControl)};
    // Reached when the console's checks have all passed; after a refusal the panel keeps its
    // former place.
    settings.panel.place = {records.formInfo.FormLeft, records.formInfo.FormTop};
    return {};
}
