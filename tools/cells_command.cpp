/*
 * Sets up a panel from the command line and prints its lit cells or its ticket-number texts in
 * rows of PanelGrid::Columns fields.
 */
#include "tools/cells_command.h"

#include "main_window/panel_grid.h"
#include "tools/command_line.h"
#include "tools/panel_run.h"

namespace CellsCommand {

ToolResult run(const QStringList &arguments)
{
    CommandLine line(Command);
    PanelRun::addOptions(line, false);
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    PanelRun run;
    ToolResult result = run.setUp(line, false);
    if (!result.ok())
        return result;
    const PanelRun::Options &options = run.options();

    const PanelWindow &panel = run.panel();
    const QStringList cells = options.labels ? panel.ticketNumberTexts() : panel.litCellTexts();
    QString text;
    for (qsizetype at = 0; at < cells.size(); ++at) {
        text += cells.at(at);
        // The index is 0-based: with ten columns, index 9 ends a line because (9 + 1) % 10 is 0.
        text += (at + 1) % PanelGrid::Columns == 0 ? u'\n' : u'|';
    }
    result.output = text.toUtf8();
    return result;
}

} // namespace CellsCommand
