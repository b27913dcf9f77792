/*
 * Answers questions about the chosen options straight from the controls, so a query sees an edit
 * at once. The indexes are those given out when the pages were built. Numbers are returned even
 * when the check box that governs them is off, so the caller has to look at the matching flag too.
 * edit() runs the dialog and remembers where it stood.
 */
#include "settings/options_dialog.h"

#include "settings/color_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// A list of "1", "2", ... gives the number chosen.
int chosenNumber(const QComboBox *list)
{
    // No selection is index -1, which gives 0; the third entry, index 2, gives 3.
    return list->currentIndex() + 1;
}

// First index into m_soundChoiceOptions, the same as the one given to buildSoundGroup().
constexpr size_t AnnouncementGroup = 0;
constexpr size_t SteppingGroup = 1;

} // namespace

QString OptionsDialog::fareFolder() const
{
    return m_folderEdits[0]->text();
}

QString OptionsDialog::announcementFolder() const
{
    return m_folderEdits[1]->text();
}

void OptionsDialog::setFareFolder(const QString &folder)
{
    m_folderEdits[0]->setText(folder);
}

QString OptionsDialog::soundPath(SoundSlot slot) const
{
    // The slot's value must be the index of an edit made by soundRow(), as the pointer is used
    // without a test.
    return m_soundEdits.at(static_cast<size_t>(slot))->text();
}

SteppingSoundRule OptionsDialog::steppingSoundRule() const
{
    SteppingSoundRule rule;
    // Sound option 1 is the choice by data, and play option 0 below is the synchronous one. With
    // neither sound option checked this is false, as for the fixed sound.
    rule.byFareColumn = m_soundChoiceOptions[SteppingGroup][1]->isChecked();
    rule.fareColumn = chosenNumber(m_steppingColumnList);
    rule.waitForEnd = m_steppingPlayOptions[0]->isChecked();
    return rule;
}

AnnouncementSoundRule OptionsDialog::announcementSoundRule() const
{
    AnnouncementSoundRule rule;
    rule.bySoundFlag = m_soundChoiceOptions[AnnouncementGroup][1]->isChecked();
    rule.waitForEnd = m_announcementPlayOptions[0]->isChecked();
    return rule;
}

InformationDigits OptionsDialog::informationDigits() const
{
    InformationDigits digits;
    digits.stopOn = m_infoDigitChecks[0]->isChecked();
    digits.stopCell = chosenNumber(m_infoDigitLists[0]);
    digits.stopFromZero = m_infoDigitChecks[4]->isChecked();
    digits.ticketOn = m_infoDigitChecks[1]->isChecked();
    digits.ticketCell = chosenNumber(m_infoDigitLists[1]);
    digits.routeOn = m_infoDigitChecks[2]->isChecked();
    digits.routeCell = chosenNumber(m_infoDigitLists[2]);
    digits.columnOn = m_infoDigitChecks[3]->isChecked();
    digits.column = chosenNumber(m_infoDigitLists[4]);
    digits.columnCell = chosenNumber(m_infoDigitLists[3]);
    return digits;
}

PreviewDateChoice OptionsDialog::previewDateChoice() const
{
    if (m_ticketDateOptions[0]->isChecked())
        return PreviewDateChoice::Today;
    if (m_ticketDateOptions[1]->isChecked())
        return PreviewDateChoice::KeptAtRouteSet;
    // Reached for the third option and also when none is checked.
    return PreviewDateChoice::Fixed;
}

QString OptionsDialog::fixedPreviewDate() const
{
    return m_fixedDateLabel->text();
}

bool OptionsDialog::ticketPreviewUsed() const
{
    return m_ticketPreviewCheck->isChecked();
}

QString OptionsDialog::ticketPluginPath() const
{
    return m_pluginPathEdit->text();
}

quint32 OptionsDialog::ticketNumberColor(int backlightState) const
{
    return m_ticketNumberColorButtons.at(static_cast<size_t>(backlightState))->backColor();
}

PanelPictureSource OptionsDialog::panelPictureSource(int backlightState) const
{
    const size_t state = static_cast<size_t>(backlightState);
    // A user picture needs both individual assignment and the user option of this state. The path
    // returned then may still be empty.
    if (!m_pictureAssignmentOptions[1]->isChecked() || !m_userPictureOptions.at(state)->isChecked())
        return {};
    return {true, m_panelPictureEdits.at(state)->text()};
}

void OptionsDialog::edit()
{
    // Shown again, Qt would place it anew from window frames it knows only now, a title bar
    // lower than the last time; it opens where it was.
    if (m_lastPlace)
        move(*m_lastPlace);
    exec();
    // exec() returns when the dialog has closed, so this is its place at closing.
    m_lastPlace = pos();
}
