#include "tools/render_command.h"

#include "app/simulator.h"
#include "tools/panel_run.h"
#include "tools/picture_file.h"

#include <QPixmap>

namespace RenderCommand {

ToolResult run(const QStringList &arguments)
{
    PanelRun run;
    ToolResult result = run.setUp(arguments, true, Usage);
    if (!result.ok())
        return result;
    const PanelRun::Options &options = run.options();

    const QImage picture = run.simulator().mainWindow().grab().toImage();
    if (const QString failure = writePicture(options.output, picture); !failure.isEmpty())
        return ToolResult::failure(failure);
    return result;
}

} // namespace RenderCommand
