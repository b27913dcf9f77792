/*
 * Checks the answers CurrentSettings gives after a ProgramSettings value is put into it. The first
 * test walks a table: each case changes a few fields of a fresh value, passes it to set() and
 * judges the answers with a predicate. Fields a case leaves alone keep their defaults, and several
 * cases rest on those defaults. The second test counts the changed signal over repeated set()
 * calls on one object.
 */
#include "settings/current_settings.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Settings = ProgramSettings;

// The answers the console and the tools get, from the value alone.
TEST(CurrentSettings, AnswersWhatTheProgramAsksFromTheValue)
{
    // Both steps are callables, so one case can set several fields and check several answers
    // together.
    struct Case
    {
        const char *name;
        std::function<void(Settings &)> change;
        std::function<bool(const CurrentSettings &)> holds;
    };
    const Case cases[] = {
        {"built-in pictures for all keep the user's choice out",
         [](Settings &s) { s.panelPictures.choices[1] = Settings::PictureChoice::User; s.panelPictures.paths[1] = u"/p/on1.bmp"_qs; },
         [](const CurrentSettings &c) { return !c.panelPictureSource(1).userPicture; }},
        {"a user's picture per state",
         [](Settings &s) {
             // The case above shows that a User choice has no effect under the default assignment,
             // so this one must also switch the assignment for the choice and path of state 2 to
             // count.
             s.panelPictures.assignment = Settings::PictureAssignment::PerState;
             s.panelPictures.choices[2] = Settings::PictureChoice::User;
             s.panelPictures.paths[2] = u"/p/on2.bmp"_qs;
         },
         [](const CurrentSettings &c) {
             // State 0 was left alone and must still answer with the built-in picture: one state's
             // choice does not spread to another.
             return c.panelPictureSource(2).userPicture && c.panelPictureSource(2).path == u"/p/on2.bmp"_qs
                 && !c.panelPictureSource(0).userPicture;
         }},
        {"no assignment chosen is the built-in picture",
         [](Settings &s) { s.panelPictures.assignment.reset(); s.panelPictures.choices[0] = Settings::PictureChoice::User; },
         [](const CurrentSettings &c) { return !c.panelPictureSource(0).userPicture; }},
        {"stepping by the fare column 150, waiting",
         [](Settings &s) {
             s.sounds.steppingChoice = Settings::SoundChoice::ByData;
             s.sounds.steppingFareColumn = 150;
             s.sounds.steppingPlaying = Settings::Playing::WaitForEnd;
         },
         [](const CurrentSettings &c) {
             const SteppingSoundRule rule = c.steppingSoundRule();
             return rule.byFareColumn && rule.fareColumn == 150 && rule.waitForEnd;
         }},
        {"no playing chosen does not wait",
         [](Settings &s) { s.sounds.announcementPlaying.reset(); s.sounds.announcementChoice = Settings::SoundChoice::ByData; },
         [](const CurrentSettings &c) {
             // An empty playing option reads as not waiting, while the choice set beside it still
             // takes effect.
             return !c.announcementSoundRule().waitForEnd && c.announcementSoundRule().bySoundFlag;
         }},
        {"the date at route set",
         [](Settings &s) { s.ticketPreview.date = Settings::TicketDate::AtRouteSet; },
         [](const CurrentSettings &c) { return c.previewDateChoice() == PreviewDateChoice::KeptAtRouteSet; }},
        {"no date option chosen is the fixed date",
         [](Settings &s) { s.ticketPreview.date.reset(); },
         [](const CurrentSettings &c) { return c.previewDateChoice() == PreviewDateChoice::Fixed; }},
        {"the sound of slot 10 and the ON2 colour",
         [](Settings &s) { s.sounds.paths[10] = u"s3.wav"_qs; s.ticketNumbers.colors[2] = 0x0080C0FF; },
         [](const CurrentSettings &c) {
             // The path was written by the number 10 and is read by the enum name, so renumbering
             // SoundSlot makes this case fail.
             return c.soundPath(SoundSlot::SteppingColumnValue3) == u"s3.wav"_qs && c.ticketNumberColor(2) == 0x0080C0FFu;
         }},
        {"the column digit in cell 60",
         [](Settings &s) { s.informationDigits.columnOn = true; s.informationDigits.columnCell = 60; s.informationDigits.column = 150; },
         [](const CurrentSettings &c) {
             const InformationDigits digits = c.informationDigits();
             return digits.columnOn && digits.columnCell == 60 && digits.column == 150 && !digits.stopOn;
         }},
    };
    for (const Case &c : cases) {
        // A false predicate prints no values, so the trace is what tells which case failed.
        SCOPED_TRACE(c.name);
        Settings settings;
        c.change(settings);
        CurrentSettings current;
        current.set(settings);
        EXPECT_TRUE(c.holds(current));
    }
}

// A first run's settings are dated today; a change is told only when the value changes.
TEST(CurrentSettings, TellsAChangeOnlyWhenTheValueChanges)
{
    CurrentSettings current;
    int changes = 0;
    QObject::connect(&current, &CurrentSettings::changed, [&changes] { ++changes; });
    // Starting from the object's own value makes the first set() an equal one, whatever date that
    // value carries.
    Settings settings = current.value();
    current.set(settings);
    EXPECT_EQ(changes, 0);
    settings.folders.fares = u"/data"_qs;
    current.set(settings);
    // The same value again must stay silent, so the count goes 0, 1, 1 over the three calls.
    current.set(settings);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(current.fareFolder(), u"/data"_qs);
}

} // namespace
