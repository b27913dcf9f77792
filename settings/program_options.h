#pragma once

#include "main_window/panel_look.h"
#include "main_window/stop_display.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The sound files of the options, by the event they sound for.
enum class SoundSlot {
    RouteSet = 0,
    Key = 1,
    BeforeAnnouncement = 3,
    BeforeAnnouncementFlag1 = 4,
    BeforeAnnouncementFlag2 = 5,
    BeforeAnnouncementFlag3 = 6,
    Stepping = 7,
    SteppingColumnValue1 = 8,
    SteppingColumnValue2 = 9,
    SteppingColumnValue3 = 10,
};

// Which sound a step to another stop plays, and whether the fares wait for it.
struct SteppingSoundRule
{
    bool byFareColumn = false;  // else always SoundSlot::Stepping
    int fareColumn = 1;         // 1..150: its value 1, 2 or 3 picks the sound
    bool waitForEnd = false;
};

// Which sound comes before an announcement, and whether the speech waits for it.
struct AnnouncementSoundRule
{
    bool bySoundFlag = false;  // else always SoundSlot::BeforeAnnouncement
    bool waitForEnd = true;
};

// What the panel shows in one backlight state: the built-in picture or a file of the user's.
struct PanelPictureSource
{
    bool userPicture = false;
    QString path;
};

// What the rest of the program asks of the options, in its own words. The options dialog
// answers; nothing else needs to know how it keeps them.
class ProgramOptions
{
public:
    virtual ~ProgramOptions() = default;

    virtual QString fareFolder() const = 0;
    virtual QString announcementFolder() const = 0;
    // Empty when the event makes no sound.
    virtual QString soundPath(SoundSlot slot) const = 0;
    virtual SteppingSoundRule steppingSoundRule() const = 0;
    virtual AnnouncementSoundRule announcementSoundRule() const = 0;
    virtual InformationDigits informationDigits() const = 0;
    virtual PreviewDateChoice previewDateChoice() const = 0;
    // The fixed ticket date as written in the options: "2024/03/05".
    virtual QString fixedPreviewDate() const = 0;
    virtual bool ticketPreviewUsed() const = 0;
    virtual QString ticketPluginPath() const = 0;
    // The company names the loaded plug-in offers for the console's list.
    virtual QStringList ticketCompanies() const = 0;
    // The preview's size the loaded plug-in asks for; invalid until a plug-in is loaded.
    virtual QSize ticketPreviewSize() const = 0;
    // Backlight state 0..2 (OFF, ON1, ON2); colours are 0x00BBGGRR.
    virtual quint32 ticketNumberColor(int backlightState) const = 0;
    virtual PanelPictureSource panelPictureSource(int backlightState) const = 0;
    // The panel's look in a backlight state, -1 for none chosen.
    virtual PanelLook panelLook(int backlightState) const = 0;
    // Lets the user change the options and returns once they are closed and applied.
    virtual void edit() = 0;

protected:
    ProgramOptions() = default;
    ProgramOptions(const ProgramOptions &) = default;
    ProgramOptions &operator=(const ProgramOptions &) = default;
};
