#include "tools/helper_program.h"
#include "tools/tool_output.h"
#include "tools/tool_subcommands.h"
#include "translations/message_catalogue.h"

#include <QCoreApplication>

#include <csignal>
#include <cstring>
#include <vector>

int main(int argc, char *argv[])
{
    // "help SUBCOMMAND [ACTION]" is "SUBCOMMAND [ACTION] --help", which a helper answers too.
    std::vector<char *> arguments(argv, argv + argc);
    char helpOption[] = "--help";
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "help") == 0) {
        arguments.erase(arguments.begin() + 1);
        arguments.push_back(helpOption);
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    // Before anything of this process is set up: the helper starts from the same state.
    if (count > 1) {
        const QByteArray helper = helperProgramOf(arguments[1], toolSubcommands());
        if (!helper.isEmpty())
            return writeToolResult(ToolResult::failure(runHelperProgram(helper, arguments.data())));
    }
    // A file grown past the user's size limit is then a failed write, reported and cleaned
    // up, and not the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    keepQtNotesOffStandardError();
    const QCoreApplication app(count, arguments.data());
    MessageCatalogue::installFor(QLocale::system());
    return writeToolResult(runTool(QCoreApplication::arguments().mid(1), toolSubcommands()));
}
