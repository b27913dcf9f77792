#include "tools/tool_dispatch.h"

namespace {

ToolResult usageError(const QString &problem, std::span<const Subcommand> subcommands)
{
    QString usages;
    for (const Subcommand &subcommand : subcommands)
        usages += (usages.isEmpty() ? u"" : u" | ") + subcommand.usage;
    return ToolResult::failure(problem + u"; usage: " + usages);
}

} // namespace

QByteArray helperProgramOf(QByteArrayView name, std::span<const Subcommand> subcommands)
{
    for (const Subcommand &subcommand : subcommands) {
        if (QStringView(subcommand.name) == QLatin1StringView(name))
            return subcommand.helper.toByteArray();
    }
    return {};
}

ToolResult runTool(const QStringList &arguments, std::span<const Subcommand> subcommands)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("no subcommand given"), subcommands);
    for (const Subcommand &subcommand : subcommands) {
        if (subcommand.run && arguments.front() == subcommand.name)
            return subcommand.run(arguments.mid(1));
    }
    return usageError(u"unknown subcommand \"" + arguments.front() + u'"', subcommands);
}
