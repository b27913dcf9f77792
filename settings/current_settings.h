#pragma once

#include "main_window/panel_look.h"
#include "resource_library/custom_colors.h"
#include "settings/program_options.h"
#include "settings/program_settings.h"

#include <QObject>
#include <QSize>
#include <QStringList>

#include <functional>

// The options in force: the one value the console, the panel and the tools read, whoever
// changed it last (the options dialog, the settings file, a test).
class CurrentSettings : public QObject, public ProgramOptions
{
    Q_OBJECT

public:
    // The settings of a first run, dated today.
    CurrentSettings();

    const ProgramSettings &value() const { return m_value; }
    void set(const ProgramSettings &settings);
    // The parts the console and the panel edit themselves, taken without a word to the
    // options' listeners.
    void setConsole(const ProgramSettings::Console &console) { m_value.console = console; }
    void setPanel(const ProgramSettings::Panel &panel) { m_value.panel = panel; }
    // What the loaded ticket plug-in offers the console.
    void setTicketPlugin(const QStringList &companies, QSize previewSize);
    // Takes what the plug-in at path offers; a missing or invalid one changes nothing.
    void loadTicketPlugin(const QString &path);
    // The colour picker's custom colours, which the settings file keeps.
    CustomColors &customColors() { return m_customColors; }
    const CustomColors &customColors() const { return m_customColors; }
    // How the user is let change the options; nothing happens until it is given.
    void setEditor(std::function<void()> edit) { m_edit = std::move(edit); }

    QString fareFolder() const override { return m_value.folders.fares; }
    QString announcementFolder() const override { return m_value.folders.announcements; }
    QString soundPath(SoundSlot slot) const override;
    SteppingSoundRule steppingSoundRule() const override;
    AnnouncementSoundRule announcementSoundRule() const override;
    InformationDigits informationDigits() const override { return m_value.informationDigits; }
    PreviewDateChoice previewDateChoice() const override;
    QString fixedPreviewDate() const override { return m_value.ticketPreview.fixedDate; }
    bool ticketPreviewUsed() const override { return m_value.ticketPreview.used; }
    QString ticketPluginPath() const override { return m_value.ticketPreview.pluginPath; }
    QStringList ticketCompanies() const override { return m_ticketCompanies; }
    QSize ticketPreviewSize() const override { return m_ticketPreviewSize; }
    quint32 ticketNumberColor(int backlightState) const override;
    PanelPictureSource panelPictureSource(int backlightState) const override;
    PanelLook panelLook(int backlightState) const override;
    void edit() override;

Q_SIGNALS:
    void changed();
    // The plug-in's companies or preview size changed, for the console to show.
    void ticketPluginChanged();

private:
    ProgramSettings m_value;
    QStringList m_ticketCompanies;
    QSize m_ticketPreviewSize;
    CustomColors m_customColors;
    std::function<void()> m_edit;
};
