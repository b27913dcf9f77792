#include "tools/cells_command.h"

#include "app/simulator.h"
#include "main_window/panel_grid.h"
#include "tools/panel_run.h"

namespace CellsCommand {

ToolResult run(const QStringList &arguments)
{
    PanelRun run;
    ToolResult result = run.setUp(arguments, false, Usage);
    if (!result.ok())
        return result;
    const PanelRun::Options &options = run.options();

    const PanelWindow &panel = run.simulator().mainWindow();
    const QStringList cells = options.labels ? panel.ticketNumberTexts() : panel.litCellTexts();
    QString text;
    for (qsizetype at = 0; at < cells.size(); ++at) {
        text += cells.at(at);
        text += (at + 1) % PanelGrid::Columns == 0 ? u'\n' : u'|';
    }
    result.output = text.toUtf8();
    return result;
}

} // namespace CellsCommand
