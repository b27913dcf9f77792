#include "tools/render_command.h"

#include "app/simulator.h"
#include "tools/panel_run.h"

#include <QImageWriter>
#include <QPixmap>

namespace RenderCommand {

ToolResult run(const QStringList &arguments)
{
    PanelRun::Options options;
    const QString problem = PanelRun::parse(arguments, true, options);
    if (!problem.isEmpty())
        return ToolResult::failure(problem + u"; usage: " + Usage);
    PanelRun run;
    ToolResult result = run.setUp(options);
    if (!result.ok())
        return result;

    QImageWriter writer(options.output, "png");
    if (!writer.write(run.simulator().mainWindow().grab().toImage()))
        return ToolResult::failure(u"cannot write " + options.output + u": " + writer.errorString());
    return result;
}

} // namespace RenderCommand
