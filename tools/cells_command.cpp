#include "tools/cells_command.h"

#include "app/simulator.h"
#include "controls/segment_digit.h"
#include "controls/segment_digit_text.h"
#include "main_window/panel_grid.h"
#include "tools/panel_run.h"

#include <QLabel>

namespace CellsCommand {
namespace {

QString litText(const M_Degit &cell)
{
    return SegmentDigitText::litView(SegmentDigitText::format(cell.Value(), cell.ZeroMode(),
                                                              cell.FillZero(), cell.Shift(),
                                                              cell.Keta()),
                                     cell.Keta());
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    PanelRun run;
    ToolResult result = run.setUp(arguments, false, Usage);
    if (!result.ok())
        return result;
    const PanelRun::Options &options = run.options();

    Form1 &panel = run.simulator().mainWindow();
    QString text;
    for (int position = 1; position <= PanelGrid::Positions; ++position) {
        text += options.labels ? panel.lblSeiriNum(position)->text() : litText(*panel.Degit(position));
        text += position % PanelGrid::Columns == 0 ? u'\n' : u'|';
    }
    result.output = text.toUtf8();
    return result;
}

} // namespace CellsCommand
