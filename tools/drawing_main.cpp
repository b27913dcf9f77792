/*
 * Runs one drawing subcommand, picked by the first argument from the table below, under an
 * offscreen Qt application.
 */
#include "resource_library/system_faces.h"
#include "tools/digit_command.h"
#include "tools/offscreen_environment.h"
#include "tools/strip_command.h"
#include "tools/ticket_command.h"
#include "tools/tool_dispatch.h"
#include "tools/tool_output.h"
#include "translations/message_catalogue.h"

#include <QGuiApplication>

#include <csignal>

// The helper of unario-tool for the subcommands that draw glyphs and tickets.

namespace {

constexpr Subcommand DrawingSubcommands[] = {
    {u"strip", {&StripCommand::Command, 1}, StripCommand::run},
    {u"digit", {&DigitCommand::Command, 1}, DigitCommand::run},
    {u"ticket", {&TicketCommand::Command, 1}, TicketCommand::run},
};

} // namespace

int main(int argc, char *argv[])
{
    // Writing past the file size limit then fails with an error the program can report, where the
    // signal's default action would end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Made before the application, since Qt picks its platform while QGuiApplication is
    // constructed.
    const OffscreenEnvironment offscreen;
    keepQtNotesOffStandardError();
    const QGuiApplication app(argc, argv);
    MessageCatalogue::installFor(QLocale::system());
    installSystemFaceSubstitutions();
    return writeToolResult(runTool(QCoreApplication::arguments().mid(1), DrawingSubcommands));
}
