#pragma once

#include "settings_file/settings_records.h"

#include <QString>
#include <QStringView>

#include <span>
#include <variant>

class OptionsDialog;

// The options dialog's controls and the settings records 1 to 6, both ways, through one table
// in the order the records are applied. Every value goes through its control, so the reaction
// a user's change would run (enabling rules, frame switches, the preview cell) runs too.
class OptionInfoBinding
{
public:
    enum class Kind { Text, Caption, Check, Option, List, Color };
    using FieldPointer = std::variant<qint16 *, qint32 *, QString *>;

    struct Binding
    {
        QStringView field;    // the record's field
        QStringView control;  // the control's object name
        Kind kind;            // which decides the values the control takes
        FieldPointer (*at)(SettingsRecords &records);
        // The backlight is applied again after this control, so that restored pictures show.
        bool thenBacklight = false;
    };

    struct Refusal
    {
        int code = 0;  // 0 when every value was taken
        QString description;
        bool ok() const { return code == 0; }
    };

    static constexpr int InvalidPropertyValue = 380;

    static std::span<const Binding> bindings();

    static void getOptionInfo(const OptionsDialog &dialog, SettingsRecords &records);
    // Stops at the first value a control refuses (a list index beyond its list, a check box
    // state other than 0 and 1); what came before it stays applied.
    static Refusal setOptionInfo(OptionsDialog &dialog, const SettingsRecords &records);
};
