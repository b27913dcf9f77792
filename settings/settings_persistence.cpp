/*
 * Carries the settings between memory, the settings file and the windows that show them. Saving
 * turns the settings in force into records, encodes them and replaces the file. Loading decodes
 * the file into a copy of the settings, puts that copy in force and then updates the panel, the
 * strip and the console. A refused value stops the later steps without undoing the earlier ones,
 * so the order in loadIni matters.
 */
#include "settings/settings_persistence.h"

#include "controls/stop_name_strip.h"
#include "main_window/frame_place.h"
#include "main_window/panel_window.h"
#include "settings/current_settings.h"
#include "settings/program_settings_records.h"
#include "settings_file/settings_file_codec.h"
#include "settings_file/settings_file_store.h"

#include <QIODevice>
#include <QWidget>

namespace {

constexpr int InvalidProcedureCall = 5;

// Code 57 gives "エラー Code:57", a line break, then "内容:" and the description.
QString errorText(int code, const QString &description)
{
    return u"エラー Code:" + QString::number(code) + u"\r\n内容:" + description;
}

} // namespace

SettingsPersistence::SettingsPersistence(CurrentSettings &current, PanelWindow &panel, Console console,
                                         std::function<void(const QString &)> showMessage,
                                         SettingsFilePlace place)
    : m_current(current)
    , m_panel(panel)
    , m_console(std::move(console))
    , m_showMessage(std::move(showMessage))
    , m_place(std::move(place))
{
}

QString SettingsPersistence::saveIni()
{
    SettingsRecords records;
    ProgramSettingsRecords::store(m_current.value(), records);
    // The custom colours are held apart from the ProgramSettings that store reads, so they are
    // added here.
    records.customColors = m_current.customColors().toBytes();
    records.digitCellCount = SettingsRecords::DigitCells;

    const SettingsFileCodec::Encoded encoded =
        SettingsFileCodec().encode(records, SettingsFileCodec::Unencodable::Substitute);
    if (!encoded.problem.isEmpty())
        return errorText(InvalidProcedureCall, encoded.problem);
    const SettingsFileStore::Outcome written =
        SettingsFileStore::write(m_place.writePath(), [&encoded](QIODevice &file) {
            // A short write counts as a failure too.
            return file.write(encoded.bytes) == encoded.bytes.size();
        });
    return written.code == 0 ? QString() : errorText(written.code, written.description);
}

void SettingsPersistence::loadIni()
{
    const auto fail = [this](int code, const QString &description) {
        m_showMessage(errorText(code, description) + u"\r\nモジュール:mdlIniIo.LoadIni()");
    };
    const SettingsFileStore::Outcome read = SettingsFileStore::read(m_place.readPath());
    // With code 53, or 52 for a path that is no regular file, the settings in force stay and no
    // message appears.
    if (read.code == SettingsFileStore::BadFileName || read.code == SettingsFileStore::FileNotFound)
        return;
    if (read.code != 0) {
        fail(read.code, read.description);
        return;
    }
    // A short file reads with its missing tail as zeros and empty strings.
    const SettingsRecords records = SettingsFileCodec().decode(read.bytes).records;

    m_current.customColors() = CustomColors::fromBytes(records.customColors);
    ProgramSettings settings = m_current.value();
    const ProgramSettingsRecords::Loaded loaded = ProgramSettingsRecords::load(records, settings);
    // Runs before the refusal is looked at, so values taken ahead of a refused one come into
    // force.
    m_current.set(settings);
    m_panel.restoreCellSettings(settings.panel.cells);
    const ProgramSettings::CellColors &cells = settings.cellColors;
    m_panel.setCellColors({cells.back, cells.unlit, cells.lit});
    StopNameStrip *strip = m_panel.stopNameStrip();
    strip->setBackColor(settings.strip.back);
    strip->setForeColor(settings.strip.fore);
    // Restored panel pictures show at once.
    if (loaded.panelPicturesTaken)
        m_console.reapplyBacklight();
    if (!loaded.optionsTaken) {
        fail(loaded.refusal.code, loaded.refusal.description);
        return;
    }
    // The stored plug-in is loaded; a missing or invalid one says nothing.
    m_current.loadTicketPlugin(records.seirikenInfo.PluginPath);
    m_console.showSettings(settings.console);
    // A refusal in the console's part, such as 6 for a scroll value beyond 16 bits, ends the load
    // only after the values taken are shown; the window steps below are skipped.
    if (!loaded.refusal.ok()) {
        fail(loaded.refusal.code, loaded.refusal.description);
        return;
    }
    // A window saved on a monitor that is gone, or partly off a screen, comes back whole on one.
    if (m_console.window)
        keepOnScreen(*m_console.window);
    m_panel.setFormInfo({settings.panel.place.x(), settings.panel.place.y()});
    // Must follow setFormInfo, since the restored place is the one to correct.
    keepOnScreen(m_panel);
    m_console.applyPanelLook();
}
