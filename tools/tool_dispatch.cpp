#include "tools/tool_dispatch.h"

#include "tools/announce_command.h"
#include "tools/cells_command.h"
#include "tools/digit_command.h"
#include "tools/gtfs_command.h"
#include "tools/hy3_command.h"
#include "tools/render_command.h"
#include "tools/say_command.h"
#include "tools/settings_command.h"
#include "tools/strip_command.h"
#include "tools/ticket_command.h"

namespace {

struct Subcommand
{
    QStringView name;
    QStringView usage;
    ToolResult (*run)(const QStringList &arguments);
};

constexpr Subcommand Subcommands[] = {
    {u"hy3", Hy3Command::Usage, Hy3Command::run},
    {u"strip", StripCommand::Usage, StripCommand::run},
    {u"digit", DigitCommand::Usage, DigitCommand::run},
    {u"cells", CellsCommand::Usage, CellsCommand::run},
    {u"render", RenderCommand::Usage, RenderCommand::run},
    {u"announce", AnnounceCommand::Usage, AnnounceCommand::run},
    {u"say", SayCommand::Usage, SayCommand::run},
    {u"ticket", TicketCommand::Usage, TicketCommand::run},
    {u"settings", SettingsCommand::Usage, SettingsCommand::run},
    {u"gtfs", GtfsCommand::Usage, GtfsCommand::run},
};

ToolResult usageError(const QString &problem)
{
    QString usages;
    for (const Subcommand &subcommand : Subcommands)
        usages += (usages.isEmpty() ? u"" : u" | ") + subcommand.usage;
    return ToolResult::failure(problem + u"; usage: " + usages);
}

} // namespace

ToolResult runTool(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("no subcommand given"));
    for (const Subcommand &subcommand : Subcommands) {
        if (arguments.front() == subcommand.name)
            return subcommand.run(arguments.mid(1));
    }
    return usageError(u"unknown subcommand \"" + arguments.front() + u'"');
}
