/*
 * Carries the program's options between a ProgramSettings value and the dialog's controls, in both
 * directions. settings() reads the controls into a fresh value and showSettings() puts a value
 * into them, so a new option needs a line in both. Once watchControls() has connected the
 * controls, a change to one of them runs writeBack(), which hands the whole of settings() to
 * m_current. m_showingSettings breaks the circle: while it is up, signals from controls being
 * filled by program code are ignored, and one writeBack() at the end stores the finished state.
 */
#include "settings/options_dialog.h"

#include "settings/color_button.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace {

using Settings = ProgramSettings;

// Places of the two groups in m_soundChoiceOptions; settings() and showSettings() both go by them,
// so the announcement's buttons have to stand first.
constexpr size_t AnnouncementGroup = 0;
constexpr size_t SteppingGroup = 1;

// The index of the first checked button is cast straight to the enumerator, so the buttons must
// stand in the order of the enum: with the third ticket date button checked, i is 2 and the result
// is TicketDate::Fixed. No checked button gives an empty choice.
template <typename Choice, size_t N>
std::optional<Choice> chosen(const std::array<QRadioButton *, N> &buttons)
{
    for (size_t i = 0; i < N; ++i) {
        if (buttons.at(i)->isChecked())
            return static_cast<Choice>(i);
    }
    return std::nullopt;
}

// A button of an exclusive group cannot be cleared on its own; its group lets go for a moment.
void clearOption(QRadioButton *option)
{
    QButtonGroup *group = option->group();
    if (group)
        group->setExclusive(false);
    option->setChecked(false);
    if (group)
        group->setExclusive(true);
}

// The inverse of chosen(), with the same demand on the order of the buttons. In an exclusive
// group, checking one button lets the others go; an empty choice has to clear them one by one.
template <typename Choice, size_t N>
void choose(const std::array<QRadioButton *, N> &buttons, const std::optional<Choice> &choice)
{
    if (choice) {
        buttons.at(static_cast<size_t>(*choice))->setChecked(true);
        return;
    }
    for (QRadioButton *button : buttons)
        clearOption(button);
}

// The lists of numbers hold "1", "2", ...: a number is its index + 1, 0 for none.
int chosenNumber(const QComboBox *list)
{
    return list->currentIndex() + 1;
}

void chooseNumber(QComboBox *list, int number)
{
    // 0 becomes -1, which leaves a QComboBox with no current entry; 5 selects index 4, the entry
    // "5".
    list->setCurrentIndex(number - 1);
}

} // namespace

// Starts from the defaults, and console and panel keep them in the result, as no control is read
// for those two.
ProgramSettings OptionsDialog::settings() const
{
    Settings settings;
    settings.folders = {m_folderEdits[0]->text(), m_folderEdits[1]->text()};

    Settings::TicketNumbers &numbers = settings.ticketNumbers;
    numbers.shown = m_ticketNumbersCheck->isChecked();
    for (size_t state = 0; state < numbers.colors.size(); ++state)
        numbers.colors.at(state) = m_ticketNumberColorButtons.at(state)->backColor();
    numbers.numberingStyle = m_numberingStyleList->currentIndex();
    numbers.zeroFill = m_zeroFillCheck->isChecked();

    Settings::PanelPictures &pictures = settings.panelPictures;
    pictures.assignment = chosen<Settings::PictureAssignment>(m_pictureAssignmentOptions);
    for (size_t state = 0; state < pictures.paths.size(); ++state) {
        // Built-in first, then the user's: this order makes index 0 PictureChoice::BuiltIn and 1
        // PictureChoice::User.
        pictures.choices.at(state) = chosen<Settings::PictureChoice>(
            std::array{m_builtInPictureOptions.at(state), m_userPictureOptions.at(state)});
        pictures.paths.at(state) = m_panelPictureEdits.at(state)->text();
    }

    // The braces fill the members by position, so the buttons have to be in the order back, unlit,
    // lit.
    settings.cellColors = {m_cellColorButtons[0]->backColor(), m_cellColorButtons[1]->backColor(),
                           m_cellColorButtons[2]->backColor()};
    InformationDigits &info = settings.informationDigits;
    // The array positions don't follow the fields: check 4 belongs to the stop, list 4 holds the
    // fare column and list 3 its columnCell. showSettings() has to use the same places.
    info.stopOn = m_infoDigitChecks[0]->isChecked();
    info.stopCell = chosenNumber(m_infoDigitLists[0]);
    info.stopFromZero = m_infoDigitChecks[4]->isChecked();
    info.ticketOn = m_infoDigitChecks[1]->isChecked();
    info.ticketCell = chosenNumber(m_infoDigitLists[1]);
    info.routeOn = m_infoDigitChecks[2]->isChecked();
    info.routeCell = chosenNumber(m_infoDigitLists[2]);
    info.columnOn = m_infoDigitChecks[3]->isChecked();
    info.column = chosenNumber(m_infoDigitLists[4]);
    info.columnCell = chosenNumber(m_infoDigitLists[3]);

    settings.strip = {m_stripColorButtons[0]->backColor(), m_stripColorButtons[1]->backColor(),
                      m_stripFontList->currentIndex(), m_stripBoldCheck->isChecked()};

    Settings::Sounds &sounds = settings.sounds;
    for (size_t slot = 0; slot < sounds.paths.size(); ++slot) {
        // A slot without an edit has a null pointer; its path stays empty.
        if (m_soundEdits.at(slot))
            sounds.paths.at(slot) = m_soundEdits.at(slot)->text();
    }
    sounds.steppingPlaying = chosen<Settings::Playing>(m_steppingPlayOptions);
    sounds.steppingChoice = chosen<Settings::SoundChoice>(m_soundChoiceOptions[SteppingGroup]);
    sounds.steppingFareColumn = chosenNumber(m_steppingColumnList);
    sounds.announcementPlaying = chosen<Settings::Playing>(m_announcementPlayOptions);
    sounds.announcementChoice = chosen<Settings::SoundChoice>(m_soundChoiceOptions[AnnouncementGroup]);

    Settings::TicketPreview &preview = settings.ticketPreview;
    preview.used = m_ticketPreviewCheck->isChecked();
    preview.pluginPath = m_pluginPathEdit->text();
    preview.date = chosen<Settings::TicketDate>(m_ticketDateOptions);
    // watchControls() has no connection for this label, so a new date gets to m_current with the
    // next writeBack().
    preview.fixedDate = m_fixedDateLabel->text();
    return settings;
}

// findChildren() sees the controls that exist at the time of the call, at any depth, so this has
// to run after they are built. A second call would connect everything twice.
void OptionsDialog::watchControls()
{
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::textChanged, this, &OptionsDialog::writeBack);
    for (QCheckBox *check : findChildren<QCheckBox *>())
        connect(check, &QCheckBox::toggled, this, &OptionsDialog::writeBack);
    for (QRadioButton *option : findChildren<QRadioButton *>())
        connect(option, &QRadioButton::toggled, this, &OptionsDialog::writeBack);
    for (QComboBox *list : findChildren<QComboBox *>())
        connect(list, &QComboBox::currentIndexChanged, this, &OptionsDialog::writeBack);
    for (ColorButton *button : findChildren<ColorButton *>())
        connect(button, &ColorButton::backColorChanged, this, &OptionsDialog::writeBack);
}

// The flag is also up while set() runs, so a control changed in the course of it, or a
// showSettings() called from it, doesn't start a second set().
void OptionsDialog::writeBack()
{
    if (m_showingSettings)
        return;
    m_showingSettings = true;
    m_current.set(settings());
    m_showingSettings = false;
}

void OptionsDialog::showSettings(const ProgramSettings &settings)
{
    // The earlier state is kept because the call may come while writeBack() is running; then the
    // flag must stay up until set() has returned.
    const bool wasShowing = m_showingSettings;
    m_showingSettings = true;
    m_folderEdits[0]->setText(settings.folders.fares);
    m_folderEdits[1]->setText(settings.folders.announcements);

    const Settings::TicketNumbers &numbers = settings.ticketNumbers;
    m_ticketNumbersCheck->setChecked(numbers.shown);
    for (size_t state = 0; state < numbers.colors.size(); ++state)
        m_ticketNumberColorButtons.at(state)->setBackColor(numbers.colors.at(state));
    m_numberingStyleList->setCurrentIndex(numbers.numberingStyle);
    m_zeroFillCheck->setChecked(numbers.zeroFill);

    const Settings::PanelPictures &pictures = settings.panelPictures;
    choose(m_pictureAssignmentOptions, pictures.assignment);
    for (size_t state = 0; state < pictures.paths.size(); ++state) {
        choose(std::array{m_builtInPictureOptions.at(state), m_userPictureOptions.at(state)},
               pictures.choices.at(state));
        m_panelPictureEdits.at(state)->setText(pictures.paths.at(state));
    }

    m_cellColorButtons[0]->setBackColor(settings.cellColors.back);
    m_cellColorButtons[1]->setBackColor(settings.cellColors.unlit);
    m_cellColorButtons[2]->setBackColor(settings.cellColors.lit);
    const InformationDigits &info = settings.informationDigits;
    m_infoDigitChecks[0]->setChecked(info.stopOn);
    chooseNumber(m_infoDigitLists[0], info.stopCell);
    m_infoDigitChecks[4]->setChecked(info.stopFromZero);
    m_infoDigitChecks[1]->setChecked(info.ticketOn);
    chooseNumber(m_infoDigitLists[1], info.ticketCell);
    m_infoDigitChecks[2]->setChecked(info.routeOn);
    chooseNumber(m_infoDigitLists[2], info.routeCell);
    m_infoDigitChecks[3]->setChecked(info.columnOn);
    chooseNumber(m_infoDigitLists[4], info.column);
    chooseNumber(m_infoDigitLists[3], info.columnCell);

    m_stripColorButtons[0]->setBackColor(settings.strip.back);
    m_stripColorButtons[1]->setBackColor(settings.strip.fore);
    m_stripFontList->setCurrentIndex(settings.strip.fontMode);
    m_stripBoldCheck->setChecked(settings.strip.bold);

    const Settings::Sounds &sounds = settings.sounds;
    for (size_t slot = 0; slot < sounds.paths.size(); ++slot) {
        if (m_soundEdits.at(slot))
            m_soundEdits.at(slot)->setText(sounds.paths.at(slot));
    }
    choose(m_steppingPlayOptions, sounds.steppingPlaying);
    choose(m_soundChoiceOptions[SteppingGroup], sounds.steppingChoice);
    chooseNumber(m_steppingColumnList, sounds.steppingFareColumn);
    choose(m_announcementPlayOptions, sounds.announcementPlaying);
    choose(m_soundChoiceOptions[AnnouncementGroup], sounds.announcementChoice);

    const Settings::TicketPreview &preview = settings.ticketPreview;
    m_ticketPreviewCheck->setChecked(preview.used);
    m_pluginPathEdit->setText(preview.pluginPath);
    choose(m_ticketDateOptions, preview.date);
    m_fixedDateLabel->setText(preview.fixedDate);
    m_showingSettings = wasShowing;
    // Stores what the controls really took, in one go; does nothing when the flag was already up
    // on entry.
    writeBack();
}
