#include "tools/say_command.h"
#include "tools/tool_dispatch.h"
#include "tools/tool_output.h"

#include <QCoreApplication>

#include <csignal>

// The helper of unario-tool for "say": the voice alone, on Qt Core, without the panel's libraries.

namespace {

constexpr Subcommand VoiceSubcommands[] = {
    {u"say", {&SayCommand::Command, 1}, SayCommand::run},
};

} // namespace

int main(int argc, char *argv[])
{
    std::signal(SIGXFSZ, SIG_IGN);
    keepQtNotesOffStandardError();
    const QCoreApplication app(argc, argv);
    return writeToolResult(runTool(QCoreApplication::arguments().mid(1), VoiceSubcommands));
}
