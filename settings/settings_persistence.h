#pragma once

#include "settings/program_settings.h"
#include "settings_file/settings_file_place.h"

#include <QString>

#include <functional>

class CurrentSettings;
class PanelWindow;
class QWidget;

// The settings file's module: SaveIni writes the settings in force once at the quit, LoadIni
// reads them into the settings in force once at the end of the start-up and has the windows
// show them.
class SettingsPersistence
{
public:
    // The console's window and what it shows, which the settings module does not own. Without a
    // window (the tool's pictures of the panel alone) only the panel is kept on screen.
    struct Console
    {
        QWidget *window = nullptr;
        std::function<void(const ProgramSettings::Console &)> showSettings;
        // The chosen backlight once more; the options' look with the chosen backlight.
        std::function<void()> reapplyBacklight;
        std::function<void()> applyPanelLook;
    };

    // Everything given must outlive this. showMessage shows the load's failures in a box with
    // only "OK" and no icon.
    SettingsPersistence(CurrentSettings &current, PanelWindow &panel, Console console,
                        std::function<void(const QString &)> showMessage, SettingsFilePlace place);

    // The message of a failed save, empty when the file was written. The caller tells it: a quit
    // through the console in a box, a quit on a termination signal where no box can wait.
    [[nodiscard]] QString saveIni();
    void loadIni();

private:
    CurrentSettings &m_current;
    PanelWindow &m_panel;
    Console m_console;
    std::function<void(const QString &)> m_showMessage;
    SettingsFilePlace m_place;
};
