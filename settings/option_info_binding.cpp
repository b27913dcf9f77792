/*
 * Copies option values between the dialog's controls and the settings records by walking one
 * table, in either direction. Each row names a control, its kind and a function that yields a
 * pointer to the record field. The kind picks both the widget class to look up and the pointer
 * type to take from the variant, so a row whose kind and field type disagree throws
 * std::bad_variant_access. Reading overwrites the caller's records, while applying works from a
 * copy, sets the controls in table order, ends at the first refused value and loads the plug-in
 * only after the whole table has gone through.
 */
#include "settings/option_info_binding.h"

#include "settings/color_button.h"
#include "settings/options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <array>

namespace {

using Kind = OptionInfoBinding::Kind;
using Binding = OptionInfoBinding::Binding;
using FieldPointer = OptionInfoBinding::FieldPointer;

// Both member pointers are template arguments, so each instantiation is a plain function with the
// signature that Binding::at wants, and the table can be constexpr. The variant's alternative
// follows from the field's declared type: a qint16 field yields a qint16 pointer, and a field that
// is none of the three types does not compile.
template <auto Item, auto Field>
FieldPointer field(SettingsRecords &records)
{
    return &((records.*Item).*Field);
}

// Short names for the first template argument of field. The second one in a row must be a member
// of the same record, or the row does not compile.
constexpr auto Folder = &SettingsRecords::folderInfo;
constexpr auto Panel = &SettingsRecords::panelInfo;
constexpr auto Digit = &SettingsRecords::digitInfo;
constexpr auto Chimei = &SettingsRecords::chimeiInfo;
constexpr auto Sound = &SettingsRecords::soundInfo;
constexpr auto Seiriken = &SettingsRecords::seirikenInfo;

// The control text must match the widget's object name exactly, index and parentheses included,
// because that is how it is looked up. Row order matters when applying: among options that share
// an exclusive group, the last true one ends up checked. The flag on PanelOn2Path belongs on the
// last of the panel picture rows, so that all three paths and their options are in place before
// the backlight is applied again.
constexpr std::array Bindings{
    Binding{u"FareFolder", u"Text2(0)", Kind::Text, &field<Folder, &FolderInfo::FareFolder>},
    Binding{u"AnnouncementFolder", u"Text2(1)", Kind::Text, &field<Folder, &FolderInfo::AnnouncementFolder>},

    Binding{u"ShowSeiriNum", u"Check1", Kind::Check, &field<Panel, &PanelInfo::ShowSeiriNum>},
    Binding{u"SeiriNumColorOff", u"Command5(0)", Kind::Color, &field<Panel, &PanelInfo::SeiriNumColorOff>},
    Binding{u"SeiriNumColorOn1", u"Command5(1)", Kind::Color, &field<Panel, &PanelInfo::SeiriNumColorOn1>},
    Binding{u"SeiriNumColorOn2", u"Command5(2)", Kind::Color, &field<Panel, &PanelInfo::SeiriNumColorOn2>},
    Binding{u"NumberingStyle", u"Combo2", Kind::List, &field<Panel, &PanelInfo::NumberingStyle>},
    Binding{u"SeiriNumZeroPad", u"Check2", Kind::Check, &field<Panel, &PanelInfo::SeiriNumZeroPad>},
    Binding{u"PanelAuto", u"Option3(0)", Kind::Option, &field<Panel, &PanelInfo::PanelAuto>},
    Binding{u"PanelCustom", u"Option3(1)", Kind::Option, &field<Panel, &PanelInfo::PanelCustom>},
    Binding{u"PanelOffBuiltIn", u"Option3(7)", Kind::Option, &field<Panel, &PanelInfo::PanelOffBuiltIn>},
    Binding{u"PanelOffUser", u"Option3(6)", Kind::Option, &field<Panel, &PanelInfo::PanelOffUser>},
    Binding{u"PanelOn1BuiltIn", u"Option3(3)", Kind::Option, &field<Panel, &PanelInfo::PanelOn1BuiltIn>},
    Binding{u"PanelOn1User", u"Option3(2)", Kind::Option, &field<Panel, &PanelInfo::PanelOn1User>},
    Binding{u"PanelOn2BuiltIn", u"Option3(4)", Kind::Option, &field<Panel, &PanelInfo::PanelOn2BuiltIn>},
    Binding{u"PanelOn2User", u"Option3(5)", Kind::Option, &field<Panel, &PanelInfo::PanelOn2User>},
    Binding{u"PanelOffPath", u"txtSelectPanel(0)", Kind::Text, &field<Panel, &PanelInfo::PanelOffPath>},
    Binding{u"PanelOn1Path", u"txtSelectPanel(1)", Kind::Text, &field<Panel, &PanelInfo::PanelOn1Path>},
    Binding{u"PanelOn2Path", u"txtSelectPanel(2)", Kind::Text, &field<Panel, &PanelInfo::PanelOn2Path>, true},

    Binding{u"CellBackColor", u"Command8(0)", Kind::Color, &field<Digit, &DigitInfo::CellBackColor>},
    Binding{u"CellUnlitColor", u"Command8(1)", Kind::Color, &field<Digit, &DigitInfo::CellUnlitColor>},
    Binding{u"CellLitColor", u"Command8(2)", Kind::Color, &field<Digit, &DigitInfo::CellLitColor>},
    Binding{u"InfoStopOn", u"Check3(0)", Kind::Check, &field<Digit, &DigitInfo::InfoStopOn>},
    Binding{u"InfoStopCell", u"Combo4(0)", Kind::List, &field<Digit, &DigitInfo::InfoStopCell>},
    Binding{u"InfoStopFromZero", u"Check3(4)", Kind::Check, &field<Digit, &DigitInfo::InfoStopFromZero>},
    Binding{u"InfoSeiriOn", u"Check3(1)", Kind::Check, &field<Digit, &DigitInfo::InfoSeiriOn>},
    Binding{u"InfoSeiriCell", u"Combo4(1)", Kind::List, &field<Digit, &DigitInfo::InfoSeiriCell>},
    Binding{u"InfoRouteOn", u"Check3(2)", Kind::Check, &field<Digit, &DigitInfo::InfoRouteOn>},
    Binding{u"InfoRouteCell", u"Combo4(2)", Kind::List, &field<Digit, &DigitInfo::InfoRouteCell>},
    Binding{u"InfoColumnOn", u"Check3(3)", Kind::Check, &field<Digit, &DigitInfo::InfoColumnOn>},
    Binding{u"InfoColumn", u"Combo4(4)", Kind::List, &field<Digit, &DigitInfo::InfoColumn>},
    Binding{u"InfoColumnCell", u"Combo4(3)", Kind::List, &field<Digit, &DigitInfo::InfoColumnCell>},

    Binding{u"ChimeiBackColor", u"Command9(0)", Kind::Color, &field<Chimei, &ChimeiInfo::ChimeiBackColor>},
    Binding{u"ChimeiForeColor", u"Command9(1)", Kind::Color, &field<Chimei, &ChimeiInfo::ChimeiForeColor>},
    Binding{u"ChimeiFontMode", u"Combo3", Kind::List, &field<Chimei, &ChimeiInfo::ChimeiFontMode>},
    Binding{u"ChimeiFontBold", u"Check4", Kind::Check, &field<Chimei, &ChimeiInfo::ChimeiFontBold>},

    Binding{u"SoundRouteSet", u"txtSelectSound(0)", Kind::Text, &field<Sound, &SoundInfo::SoundRouteSet>},
    Binding{u"SoundReset", u"txtSelectSound(1)", Kind::Text, &field<Sound, &SoundInfo::SoundReset>},
    Binding{u"StepSync", u"Option6(0)", Kind::Option, &field<Sound, &SoundInfo::StepSync>},
    Binding{u"StepAsync", u"Option6(1)", Kind::Option, &field<Sound, &SoundInfo::StepAsync>},
    Binding{u"StepAlways", u"Option2(0)", Kind::Option, &field<Sound, &SoundInfo::StepAlways>},
    Binding{u"StepByColumn", u"Option2(1)", Kind::Option, &field<Sound, &SoundInfo::StepByColumn>},
    Binding{u"SoundStep", u"txtSelectSound(7)", Kind::Text, &field<Sound, &SoundInfo::SoundStep>},
    Binding{u"StepColumn", u"Combo1", Kind::List, &field<Sound, &SoundInfo::StepColumn>},
    Binding{u"SoundStep1", u"txtSelectSound(8)", Kind::Text, &field<Sound, &SoundInfo::SoundStep1>},
    Binding{u"SoundStep2", u"txtSelectSound(9)", Kind::Text, &field<Sound, &SoundInfo::SoundStep2>},
    Binding{u"SoundStep3", u"txtSelectSound(10)", Kind::Text, &field<Sound, &SoundInfo::SoundStep3>},
    Binding{u"PreSync", u"Option7(0)", Kind::Option, &field<Sound, &SoundInfo::PreSync>},
    Binding{u"PreAsync", u"Option7(1)", Kind::Option, &field<Sound, &SoundInfo::PreAsync>},
    Binding{u"PreAlways", u"Option2(2)", Kind::Option, &field<Sound, &SoundInfo::PreAlways>},
    Binding{u"PreByFlag", u"Option2(3)", Kind::Option, &field<Sound, &SoundInfo::PreByFlag>},
    Binding{u"SoundPre", u"txtSelectSound(3)", Kind::Text, &field<Sound, &SoundInfo::SoundPre>},
    Binding{u"SoundPre1", u"txtSelectSound(4)", Kind::Text, &field<Sound, &SoundInfo::SoundPre1>},
    Binding{u"SoundPre2", u"txtSelectSound(5)", Kind::Text, &field<Sound, &SoundInfo::SoundPre2>},
    Binding{u"SoundPre3", u"txtSelectSound(6)", Kind::Text, &field<Sound, &SoundInfo::SoundPre3>},

    Binding{u"UsePreview", u"chkUseSeiriPrev", Kind::Check, &field<Seiriken, &SeirikenInfo::UsePreview>},
    Binding{u"PluginPath", u"txtSeiriPlgDir", Kind::Text, &field<Seiriken, &SeirikenInfo::PluginPath>},
    Binding{u"DateAtPrint", u"Option4(0)", Kind::Option, &field<Seiriken, &SeirikenInfo::DateAtPrint>},
    Binding{u"DateAtRouteSet", u"Option4(1)", Kind::Option, &field<Seiriken, &SeirikenInfo::DateAtRouteSet>},
    Binding{u"DateFixed", u"Option4(2)", Kind::Option, &field<Seiriken, &SeirikenInfo::DateFixed>},
    Binding{u"FixedDate", u"Label10", Kind::Caption, &field<Seiriken, &SeirikenInfo::FixedDate>},
};

// findChild needs both the name and the class to match and returns null otherwise. The callers use
// the result without a test, so each row's control must exist in the dialog with the class that
// its kind stands for.
template <typename Widget>
Widget *control(const OptionsDialog &dialog, const Binding &binding)
{
    // Only the dialog's own controls: the console has a Check1 and an Option4 of its own.
    return dialog.findChild<Widget *>(binding.control.toString());
}

// A button of an exclusive group cannot be cleared on its own; its group lets go for a moment.
void clearOption(QRadioButton *option)
{
    // Null for a button that is in no QButtonGroup; then it is simply unchecked.
    QButtonGroup *group = option->group();
    if (group)
        group->setExclusive(false);
    option->setChecked(false);
    // Turning exclusivity back on checks nothing by itself, so the group may be left with no
    // option checked until a later row or the user checks one.
    if (group)
        group->setExclusive(true);
}

// The value is taken as qint32 so that the 16-bit fields fit as well. A ShowSeiriNum of 2, for
// instance, ends the text with "(ShowSeiriNum = 2, Check1)".
OptionInfoBinding::Refusal refusal(const Binding &binding, qint32 value)
{
    return {OptionInfoBinding::InvalidPropertyValue,
            QStringLiteral("プロパティの値が不正です。(%1 = %2, %3)")
                .arg(binding.field)
                .arg(value)
                .arg(binding.control)};
}

} // namespace

// A view of the static table, valid for the whole run of the program.
std::span<const OptionInfoBinding::Binding> OptionInfoBinding::bindings()
{
    return Bindings;
}

// Overwrites the fields that the table names and leaves anything else in records as it was, so the
// caller may pass records that are already filled.
void OptionInfoBinding::getOptionInfo(const OptionsDialog &dialog, SettingsRecords &records)
{
    for (const Binding &binding : Bindings) {
        const FieldPointer target = binding.at(records);
        switch (binding.kind) {
        case Kind::Text:
            *std::get<QString *>(target) = control<QLineEdit>(dialog, binding)->text();
            break;
        case Kind::Caption:
            *std::get<QString *>(target) = control<QLabel>(dialog, binding)->text();
            break;
        // Check boxes are stored as 1 and option buttons as -1. The two are not interchangeable:
        // setOptionInfo takes any nonzero option value but refuses a check box value of -1.
        case Kind::Check:
            *std::get<qint16 *>(target) = control<QCheckBox>(dialog, binding)->isChecked() ? 1 : 0;
            break;
        case Kind::Option:
            *std::get<qint16 *>(target) = control<QRadioButton>(dialog, binding)->isChecked() ? -1 : 0;
            break;
        // A list with nothing selected gives -1, which setOptionInfo accepts again.
        case Kind::List:
            *std::get<qint16 *>(target) =
                static_cast<qint16>(control<QComboBox>(dialog, binding)->currentIndex());
            break;
        // The cast keeps the bits, so a colour with its top bit set is stored as a negative number
        // and comes back unchanged through the opposite cast in setOptionInfo.
        case Kind::Color:
            *std::get<qint32 *>(target) =
                static_cast<qint32>(control<ColorButton>(dialog, binding)->backColor());
            break;
        }
    }
}

// Values are checked only when their row comes up, not in advance. A refusal therefore also skips
// the rows after it, the backlight if its row was not yet reached, and the plug-in's load.
OptionInfoBinding::Refusal OptionInfoBinding::setOptionInfo(OptionsDialog &dialog,
                                                             const SettingsRecords &records)
{
    // Binding::at takes non-const records, so the same accessors serve both directions through
    // this copy. The pointers below lead into it, and it must live through the loop.
    SettingsRecords source = records;
    for (const Binding &binding : Bindings) {
        const FieldPointer value = binding.at(source);
        switch (binding.kind) {
        case Kind::Text:
            control<QLineEdit>(dialog, binding)->setText(*std::get<QString *>(value));
            break;
        case Kind::Caption:
            control<QLabel>(dialog, binding)->setText(*std::get<QString *>(value));
            break;
        case Kind::Check: {
            const qint16 state = *std::get<qint16 *>(value);
            // Tested before the control is touched, so a refused check box keeps its old state.
            if (state != 0 && state != 1)
                return refusal(binding, state);
            control<QCheckBox>(dialog, binding)->setChecked(state == 1);
            break;
        }
        case Kind::Option: {
            // Any value but 0 is true, as a Boolean property takes it.
            auto *option = control<QRadioButton>(dialog, binding);
            // Checking one option makes its exclusive group uncheck the others, but unchecking
            // needs clearOption. With 0, 0, -1 for three options of one group and the first one
            // checked, the first row leaves none checked, the second changes nothing and the third
            // checks its own.
            if (*std::get<qint16 *>(value) != 0)
                option->setChecked(true);
            else
                clearOption(option);
            break;
        }
        case Kind::List: {
            auto *list = control<QComboBox>(dialog, binding);
            const qint16 index = *std::get<qint16 *>(value);
            // A list of 12 entries takes -1 to 11: 12 is refused, while -1 passes because Qt reads
            // it as no selection. The count is the list's present one, so the lists must be filled
            // before records are applied.
            if (index < -1 || index >= list->count())
                return refusal(binding, index);
            list->setCurrentIndex(index);
            break;
        }
        // Colours have no range test here; any 32-bit value is handed on.
        case Kind::Color:
            control<ColorButton>(dialog, binding)->setBackColor(
                static_cast<quint32>(*std::get<qint32 *>(value)));
            break;
        }
        if (binding.thenBacklight)
            dialog.reapplyBacklight();
    }
    // Page 5 ends with the stored plug-in's load; a missing or invalid one says nothing.
    dialog.showPlugin(records.seirikenInfo.PluginPath);
    // A default Refusal has code 0, which ok() reports as success, even if showPlugin returned
    // false.
    return {};
}
