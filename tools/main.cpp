#include "tools/announce_command.h"
#include "tools/cells_command.h"
#include "tools/digit_command.h"
#include "tools/gtfs_command.h"
#include "tools/helper_program.h"
#include "tools/hy3_command.h"
#include "tools/render_command.h"
#include "tools/say_command.h"
#include "tools/settings_command.h"
#include "tools/strip_command.h"
#include "tools/ticket_command.h"
#include "tools/tool_dispatch.h"
#include "tools/tool_output.h"

#include <QCoreApplication>

#include <csignal>

namespace {

constexpr QByteArrayView Drawing = UNARIO_DRAWING_HELPER;
constexpr QByteArrayView Simulator = UNARIO_SIMULATOR_HELPER;

// Only the usages of the helpers' subcommands are taken from their headers.
constexpr Subcommand Subcommands[] = {
    {u"hy3", Hy3Command::Usage, Hy3Command::run},
    {u"strip", StripCommand::Usage, nullptr, Drawing},
    {u"digit", DigitCommand::Usage, nullptr, Drawing},
    {u"cells", CellsCommand::Usage, nullptr, Simulator},
    {u"render", RenderCommand::Usage, nullptr, Simulator},
    {u"announce", AnnounceCommand::Usage, AnnounceCommand::run},
    {u"say", SayCommand::Usage, nullptr, Simulator},
    {u"ticket", TicketCommand::Usage, nullptr, Drawing},
    {u"settings", SettingsCommand::Usage, SettingsCommand::run},
    {u"gtfs", GtfsCommand::Usage, GtfsCommand::run},
};

} // namespace

int main(int argc, char *argv[])
{
    // Before anything of this process is set up: the helper starts from the same state.
    if (argc > 1) {
        const QByteArray helper = helperProgramOf(argv[1], Subcommands);
        if (!helper.isEmpty())
            return writeToolResult(ToolResult::failure(runHelperProgram(helper, argv)));
    }
    // A file grown past the user's size limit is then a failed write, reported and cleaned
    // up, and not the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    keepQtNotesOffStandardError();
    const QCoreApplication app(argc, argv);
    return writeToolResult(runTool(QCoreApplication::arguments().mid(1), Subcommands));
}
