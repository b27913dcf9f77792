/*
 * Prepares a Qt application without a screen, passes the words after the program name to runTool,
 * and makes the written result the exit code.
 */
#include "resource_library/system_faces.h"
#include "tools/cells_command.h"
#include "tools/offscreen_environment.h"
#include "tools/render_command.h"
#include "tools/render_scale.h"
#include "tools/tool_dispatch.h"
#include "tools/tool_output.h"
#include "translations/message_catalogue.h"

#include <QApplication>

#include <csignal>

// The helper of unario-tool for the subcommands that run the simulator's panel.

namespace {

constexpr Subcommand SimulatorSubcommands[] = {
    {u"cells", {&CellsCommand::Command, 1}, CellsCommand::run},
    {u"render", {&RenderCommand::Command, 1}, RenderCommand::run},
};

} // namespace

int main(int argc, char *argv[])
{
    // A write beyond the file size limit then fails with an error the command can report, instead
    // of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // The steps down to applyRenderScale come before QApplication, which settles its platform and
    // scaling as it is constructed.
    const OffscreenEnvironment offscreen;
    keepQtNotesOffStandardError();
    applyRenderScale(argc, argv);
    const QApplication app(argc, argv);
    MessageCatalogue::installFor(QLocale::system());
    installSystemFaceSubstitutions();
    return writeToolResult(runTool(QCoreApplication::arguments().mid(1), SimulatorSubcommands));
}
