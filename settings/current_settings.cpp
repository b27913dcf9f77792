/*
 * Holds the program's options as one value and translates them into the smaller rules and looks
 * its readers ask for. Those answers are worked out from the value at each call, so no derived
 * copy has to be kept in step with it. The ticket plug-in's companies and preview size are kept
 * beside the value and have a signal of their own, so replacing the settings leaves them as they
 * were.
 */
#include "settings/current_settings.h"

#include "platform/windows_color.h"
#include "settings/fixed_date_text.h"
#include "settings/ticket_plugin_description.h"

#include <QDate>

CurrentSettings::CurrentSettings()
{
    m_value.ticketPreview.fixedDate = fixedDateText(SystemTime::fromDate(QDate::currentDate()));
}

void CurrentSettings::set(const ProgramSettings &settings)
{
    // Equal settings end here without a signal, so a listener that sets the same value again in
    // answer to changed does not start a loop.
    if (settings == m_value)
        return;
    m_value = settings;
    Q_EMIT changed();
}

void CurrentSettings::setTicketPlugin(const QStringList &companies, QSize previewSize)
{
    m_ticketCompanies = companies;
    m_ticketPreviewSize = previewSize;
    Q_EMIT ticketPluginChanged();
}

void CurrentSettings::loadTicketPlugin(const QString &path)
{
    if (const std::optional<TicketPluginDescription> plugin = describeTicketPlugin(path))
        setTicketPlugin(plugin->companies, plugin->previewSize);
}

// Accepts a state outside 0 to BacklightStates - 1, such as -1, since the range is checked before
// the colour is looked up.
PanelLook CurrentSettings::panelLook(int backlightState) const
{
    const ProgramSettings::TicketNumbers &numbers = m_value.ticketNumbers;
    PanelLook look;
    look.ticketNumbersShown = numbers.shown;
    look.numberingStyle = numbers.numberingStyle;
    look.zeroFill = numbers.zeroFill;
    // With no backlight chosen the numbers are black.
    look.ticketNumberColor = backlightState >= 0 && backlightState < ProgramSettings::BacklightStates
        ? fromWindowsColor(numbers.colors.at(static_cast<size_t>(backlightState)))
        : QColor(Qt::black);
    const ProgramSettings::CellColors &cells = m_value.cellColors;
    look.cellColors = {cells.back, cells.unlit, cells.lit};
    const ProgramSettings::Strip &strip = m_value.strip;
    look.stripBack = strip.back;
    look.stripFore = strip.fore;
    look.stripFontMode = static_cast<qint16>(strip.fontMode);
    look.stripBold = strip.bold;
    return look;
}

QString CurrentSettings::soundPath(SoundSlot slot) const
{
    return m_value.sounds.paths.at(static_cast<size_t>(slot));
}

SteppingSoundRule CurrentSettings::steppingSoundRule() const
{
    const ProgramSettings::Sounds &sounds = m_value.sounds;
    SteppingSoundRule rule;
    rule.byFareColumn = sounds.steppingChoice == ProgramSettings::SoundChoice::ByData;
    rule.fareColumn = sounds.steppingFareColumn;
    rule.waitForEnd = sounds.steppingPlaying == ProgramSettings::Playing::WaitForEnd;
    return rule;
}

AnnouncementSoundRule CurrentSettings::announcementSoundRule() const
{
    const ProgramSettings::Sounds &sounds = m_value.sounds;
    AnnouncementSoundRule rule;
    rule.bySoundFlag = sounds.announcementChoice == ProgramSettings::SoundChoice::ByData;
    rule.waitForEnd = sounds.announcementPlaying == ProgramSettings::Playing::WaitForEnd;
    return rule;
}

PreviewDateChoice CurrentSettings::previewDateChoice() const
{
    // With no option chosen the fixed date is used.
    switch (m_value.ticketPreview.date.value_or(ProgramSettings::TicketDate::Fixed)) {
    case ProgramSettings::TicketDate::AtPrint:
        return PreviewDateChoice::Today;
    case ProgramSettings::TicketDate::AtRouteSet:
        return PreviewDateChoice::KeptAtRouteSet;
    case ProgramSettings::TicketDate::Fixed:
        // Leaves the switch for the return below, which also serves a value outside the listed
        // ones.
        break;
    }
    return PreviewDateChoice::Fixed;
}

// Needs a state that indexes the colours; unlike panelLook it has no fallback, and the cast would
// turn -1 into a huge index.
quint32 CurrentSettings::ticketNumberColor(int backlightState) const
{
    return m_value.ticketNumbers.colors.at(static_cast<size_t>(backlightState));
}

PanelPictureSource CurrentSettings::panelPictureSource(int backlightState) const
{
    const ProgramSettings::PanelPictures &pictures = m_value.panelPictures;
    const size_t state = static_cast<size_t>(backlightState);
    // A user's picture needs both: pictures assigned per state, and this state set to User. The
    // choice is looked up only when the first holds, so otherwise the state's value does not
    // matter.
    if (pictures.assignment != ProgramSettings::PictureAssignment::PerState
        || pictures.choices.at(state) != ProgramSettings::PictureChoice::User)
        return {};
    return {true, pictures.paths.at(state)};
}

void CurrentSettings::edit()
{
    if (m_edit)
        m_edit();
}
