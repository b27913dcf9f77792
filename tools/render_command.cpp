#include "tools/render_command.h"

#include "app/simulator.h"
#include "tools/panel_run.h"

#include <QImageWriter>
#include <QPixmap>

namespace RenderCommand {

ToolResult run(const QStringList &arguments)
{
    PanelRun run;
    ToolResult result = run.setUp(arguments, true, Usage);
    if (!result.ok())
        return result;
    const PanelRun::Options &options = run.options();

    QImageWriter writer(options.output, "png");
    if (!writer.write(run.simulator().mainWindow().grab().toImage()))
        return ToolResult::failure(u"cannot write " + options.output + u": " + writer.errorString());
    return result;
}

} // namespace RenderCommand
