/*
 * Finds the code behind a typed subcommand or action, and builds the help and the misuse errors
 * from the same tables. runTool() looks up the first argument and passes on the rest; a subcommand
 * with several actions can hand that rest to runAction(), which does the same one level down.
 * runTool() passes over entries without a run function, so helperProgramOf() has to be asked first
 * for those that a helper runs.
 */
#include "tools/tool_dispatch.h"

#include "build_version.h"
#include "tools/command_line.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView ToolUsage = u"unario-tool SUBCOMMAND [ARGUMENTS]";

bool asksForHelp(const QString &argument)
{
    return argument == u"--help" || argument == u"-h";
}

// Two passes: the first finds the longest name, the second pads the names to two more than that.
// With "hy3 to-csv" (10) and "strip" (5) the padded width is 12, so "strip" gets 7 spaces and both
// summaries start in the same column.
QString commandColumns(const std::vector<const ToolCommand *> &commands)
{
    qsizetype width = 0;
    for (const ToolCommand *command : commands)
        width = std::max(width, command->name.size());
    QString text;
    for (const ToolCommand *command : commands)
        text += u"  " + command->name.toString().leftJustified(width + 2)
            + QCoreApplication::translate("ToolCommand", command->summary) + u'\n';
    return text;
}

QString toolHelp(std::span<const Subcommand> subcommands)
{
    // Pointers into the tables behind the spans, not copies. A subcommand with actions adds one
    // line per action.
    std::vector<const ToolCommand *> commands;
    for (const Subcommand &subcommand : subcommands) {
        for (const ToolCommand &command : subcommand.commands)
            commands.push_back(&command);
    }
    const QString usage = CommandLine::usageLead();
    const QString indent = CommandLine::usageIndent(usage);
    return usage + u' ' + ToolUsage + u'\n' + indent + u"unario-tool SUBCOMMAND [ACTION] --help\n" + indent
        + u"unario-tool help [SUBCOMMAND [ACTION]]\n" + indent + u"unario-tool --version\n\n"
        + QCoreApplication::translate("ToolDispatch", "Makes and checks fare data for the unario fare panel simulator.")
        + u"\n\n" + QCoreApplication::translate("ToolDispatch", "subcommands:") + u'\n' + commandColumns(commands)
        + u'\n'
        + QCoreApplication::translate("ToolDispatch",
                                      "Every subcommand writes UTF-8 and exits 0 on success, 2 on bad input and 1\n"
                                      "where the simulator refuses a route. The manual page is unario-tool(1).")
        + u'\n';
}

// Without arguments the error reads "no subcommand given; usage: unario-tool SUBCOMMAND
// [ARGUMENTS] (unario-tool --help lists them)".
ToolResult toolMisuse(const QString &problem)
{
    return ToolResult::misuse(problem, ToolUsage + u' '
                                  + QCoreApplication::translate("ToolDispatch", "(unario-tool --help lists them)"));
}

// One line per action.
QString usageOf(std::span<const ToolAction> actions)
{
    QStringList lines;
    for (const ToolAction &action : actions)
        lines.append(u"unario-tool " + action.command.name + u' ' + action.command.synopsis);
    // ToolResult::misuse() turns these line breaks into " | ", which keeps the error on one line.
    return lines.join(u'\n');
}

ToolResult helpOf(QStringView subcommand, std::span<const ToolAction> actions)
{
    std::vector<const ToolCommand *> commands;
    QString usage;
    for (const ToolAction &action : actions) {
        commands.push_back(&action.command);
        const QString lead = CommandLine::usageLead();
        // The first form follows the usage lead, later ones an indent of the same width.
        // toolHelp() puts a space after the lead but none after the indent, so the indent already
        // counts that space; one is cut here to make the two match.
        usage += CommandLine::wrapped(usage.isEmpty() ? lead : CommandLine::usageIndent(lead).chopped(1),
                                      u"unario-tool " + action.command.name + u' ' + action.command.synopsis)
            + u'\n';
    }
    ToolResult result;
    result.output = QString(usage + u'\n' + QCoreApplication::translate("ToolDispatch", "actions:") + u'\n'
                            + commandColumns(commands) + u'\n'
                            + QCoreApplication::translate("ToolDispatch", "\"unario-tool %1 ACTION --help\" describes one.")
                                  .arg(subcommand)
                            + u'\n')
                        .toUtf8();
    return result;
}

} // namespace

QByteArray helperProgramOf(QByteArrayView name, std::span<const Subcommand> subcommands)
{
    for (const Subcommand &subcommand : subcommands) {
        // A match without a helper also gives an empty name, so the result does not tell a
        // subcommand the program runs itself from an unknown one.
        if (QStringView(subcommand.name) == QLatin1StringView(name))
            return subcommand.helper.toByteArray();
    }
    return {};
}

ToolResult runTool(const QStringList &arguments, std::span<const Subcommand> subcommands)
{
    // Has to come first, as front() needs a list that is not empty.
    if (arguments.isEmpty())
        return toolMisuse(QCoreApplication::translate("ToolDispatch", "no subcommand given"));
    const QString &first = arguments.front();
    if (asksForHelp(first) || (first == u"help" && arguments.size() == 1)) {
        ToolResult result;
        result.output = toolHelp(subcommands).toUtf8();
        return result;
    }
    if (first == u"--version") {
        ToolResult result;
        result.output = QByteArrayLiteral("unario-tool " UNARIO_BUILD_VERSION "\n");
        return result;
    }
    for (const Subcommand &subcommand : subcommands) {
        // An entry with a null run is skipped even when its name matches, and then ends below as
        // an unknown subcommand.
        if (subcommand.run && first == subcommand.name)
            return subcommand.run(arguments.mid(1));
    }
    // Checked after the table, and only to choose the wording: a word with a leading dash is
    // reported as an option.
    if (first.startsWith(u'-'))
        return toolMisuse(QCoreApplication::translate("CommandLine", "unknown option \"%1\"").arg(first));
    return toolMisuse(QCoreApplication::translate("ToolDispatch", "unknown subcommand \"%1\"").arg(first));
}

ToolResult runAction(QStringView subcommand, std::span<const ToolAction> actions,
                     const QStringList &arguments)
{
    if (!arguments.isEmpty() && asksForHelp(arguments.front()))
        return helpOf(subcommand, actions);
    QString names;
    for (const ToolAction &action : actions) {
        // Cuts the subcommand and one space off the full name: for "hy3", sliced(4) makes "to-csv"
        // of "hy3 to-csv". Each action's name must therefore start with the subcommand and a
        // space, or the cut falls in the wrong place or past the end.
        const QString name = action.command.name.sliced(subcommand.size() + 1).toString();
        // Grows the list from the left: "a", then "a or b", then "a or b or c".
        names = names.isEmpty() ? name : QCoreApplication::translate("ToolDispatch", "%1 or %2").arg(names, name);
    }
    const QString usage = usageOf(actions);
    if (arguments.isEmpty())
        return ToolResult::misuse(QCoreApplication::translate("ToolDispatch", "%1 needs %2").arg(subcommand, names), usage);
    for (const ToolAction &action : actions) {
        if (action.command.name.sliced(subcommand.size() + 1) == arguments.front())
            return action.run(arguments.mid(1));
    }
    return ToolResult::misuse(
        QCoreApplication::translate("ToolDispatch", "unknown action \"%1\" of %2").arg(arguments.front(), subcommand), usage);
}
