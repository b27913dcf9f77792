#include "resource_library/system_faces.h"
#include "tools/offscreen_environment.h"
#include "tools/record_command.h"
#include "tools/tool_dispatch.h"
#include "tools/tool_output.h"
#include "translations/message_catalogue.h"

#include <QApplication>

#include <csignal>

// The helper of unario-tool that records a ride to a video: the only program that loads FFmpeg's
// libraries.

namespace {

constexpr Subcommand RecorderSubcommands[] = {
    {u"record", {&RecordCommand::Command, 1}, RecordCommand::run},
};

} // namespace

int main(int argc, char *argv[])
{
    // A file grown past the user's size limit is then a failed write, reported and cleaned up.
    std::signal(SIGXFSZ, SIG_IGN);
    const OffscreenEnvironment offscreen;
    keepQtNotesOffStandardError();
    const QApplication app(argc, argv);
    MessageCatalogue::installFor(QLocale::system());
    installSystemFaceSubstitutions();
    return writeToolResult(runTool(QCoreApplication::arguments().mid(1), RecorderSubcommands));
}
