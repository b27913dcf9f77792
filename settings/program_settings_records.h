#pragma once

#include "settings/program_settings.h"
#include "settings_file/settings_records.h"

#include <QString>

// The one translation between the settings and the settings file's records. The file's ways
// (flags of 0 and 1, option buttons of 0 and -1, one field per button of a group) live here
// and nowhere else.
class ProgramSettingsRecords
{
public:
    struct Refusal
    {
        int code = 0;  // 0 when every value was taken
        QString description;
        bool ok() const { return code == 0; }
    };

    // What a loaded file had reached when it stopped.
    struct Loaded
    {
        Refusal refusal;
        // The panel pictures were all taken, so the backlight is to be applied again.
        bool panelPicturesTaken = false;
        // Records 1 to 6 were all taken and the console's record was reached.
        bool optionsTaken = false;
    };

    static constexpr int Overflow = 6;
    static constexpr int NoSuchControl = 340;
    static constexpr int InvalidPropertyValue = 380;

    static void store(const ProgramSettings &settings, SettingsRecords &records);
    // Takes the cells' digit settings, then the options' records 1 to 6 in the file's order,
    // then the console's (loadConsole), and stops at the first value the settings cannot hold
    // (a list index beyond its list, a check state other than 0 and 1); what came before it
    // stays taken, what comes after keeps its old value.
    static Loaded load(const SettingsRecords &records, ProgramSettings &settings);
    // The console's record, then the panel's place, stopping as load does: 6 for a scroll value
    // beyond 16 bits, 380 for one outside its bar or a state other than 0 and 1, 340 for an
    // entry mode that has no frame (which is kept all the same).
    static Refusal loadConsole(const SettingsRecords &records, ProgramSettings &settings);
};
