#include "tools/cells_command.h"

#include "app/simulator.h"
#include "controls/segment_digit.h"
#include "controls/segment_digit_text.h"
#include "main_window/panel_grid.h"
#include "tools/panel_run.h"

#include <QLabel>

namespace CellsCommand {
namespace {

QString litText(const SegmentDigit &cell)
{
    return SegmentDigitText::litView(SegmentDigitText::format(cell.value(), cell.zeroMode(),
                                                              cell.fillZero(), cell.shift(),
                                                              cell.digitCount()),
                                     cell.digitCount());
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    PanelRun run;
    ToolResult result = run.setUp(arguments, false, Usage);
    if (!result.ok())
        return result;
    const PanelRun::Options &options = run.options();

    PanelWindow &panel = run.simulator().mainWindow();
    QString text;
    for (int position = 1; position <= PanelGrid::Positions; ++position) {
        text += options.labels ? panel.ticketNumberLabel(position)->text() : litText(*panel.fareCell(position));
        text += position % PanelGrid::Columns == 0 ? u'\n' : u'|';
    }
    result.output = text.toUtf8();
    return result;
}

} // namespace CellsCommand
