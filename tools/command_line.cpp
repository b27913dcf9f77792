/*
 * Reads a command's arguments and composes its usage and help texts. read drives the work: split
 * separates options from plain values, QCommandLineParser receives only the options, and
 * checkParsed then looks for repeated options, a wrong number of arguments and missing required
 * options. Options must be added before read, because split needs to know which of them take a
 * value. When read returns no result, the option values and the argument are ready to use;
 * otherwise its result is the command's answer.
 */
#include "tools/command_line.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QStringList HelpNames{u"h"_s, u"help"_s};

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// "-o", "--keta", "--keta=3" are options; "-5", "--5", "-" are values.
bool looksLikeOption(const QString &argument)
{
    if (argument.size() < 2 || argument.front() != u'-')
        return false;
    if (isAsciiLetter(argument.at(1)))
        return true;
    return argument.at(1) == u'-' && argument.size() > 2 && isAsciiLetter(argument.at(2));
}

// The name an option is typed with, without its dashes and any "=value".
QString nameOf(const QString &argument)
{
    const qsizetype dashes = argument.startsWith(u"--") ? 2 : 1;
    // Cuts at the first equals sign: "--keta=3" gives "keta".
    return argument.mid(dashes).section(u'=', 0, 0);
}

QString capitalised(QStringView text)
{
    return text.isEmpty() ? QString() : text.first(1).toString().toUpper() + text.sliced(1);
}

constexpr qsizetype UsageWidth = 80;
constexpr qsizetype UsageIndent = 9;

// The parts of a usage that stay on one line: an option with its value, and a bracketed group
// that fits on a line.
QStringList usageParts(const QString &usage)
{
    QStringList parts;
    int depth = 0;
    for (const QString &word : usage.split(u' ')) {
        // A word after an option is its value unless it starts an option or a group or is a bar,
        // so "--route TEXT" stays one part.
        const bool value = !parts.isEmpty() && parts.back().section(u' ', -1).startsWith(u'-')
            && !word.startsWith(u'-') && !word.startsWith(u'[') && !word.startsWith(u'(') && word != u"|";
        // Inside brackets, words join the part while it fits the width left beside the indent, 80
        // - 9 = 71. A longer group is split between words.
        const bool inGroup = !parts.isEmpty() && depth > 0
            && parts.back().size() + 1 + word.size() <= UsageWidth - UsageIndent;
        if (value || inGroup)
            parts.back() += u' ' + word;
        else
            parts.append(word);
        // Updated after the word is placed, so the word with the closing bracket still belongs to
        // its group.
        depth += word.count(u'[') + word.count(u'(') - word.count(u']') - word.count(u')');
    }
    return parts;
}

// Two columns, the second starting where the longest first one ends.
QString columns(const QList<std::pair<QString, QString>> &rows)
{
    qsizetype width = 0;
    for (const auto &[left, right] : rows)
        width = std::max(width, left.size());
    QString text;
    for (const auto &[left, right] : rows)
        text += u"  " + left.leftJustified(width + 2) + right + u'\n';
    return text;
}

} // namespace

CommandLine::CommandLine(const ToolCommand &command, const QString &argumentName,
                         const QString &argumentDescription)
    : m_command(command)
    , m_argumentName(argumentName)
    , m_argumentDescription(argumentDescription)
{
    // "-keta" reads as "--keta", never as "-k -e -t -a".
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

void CommandLine::addOption(const Option &option)
{
    // Kept here as well as in the parser: split, checkParsed and help need the value name, the
    // required flag and the list of names.
    m_options.push_back(option);
    m_parser.addOption(QCommandLineOption(option.names, option.description, option.valueName));
}

QString CommandLine::typed(const QString &name)
{
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

const CommandLine::Option *CommandLine::find(QStringView name) const
{
    const auto found = std::find_if(m_options.begin(), m_options.end(),
                                    [name](const Option &option) { return option.names.contains(name); });
    // Points at the stored option itself, so its short and long names give the same pointer;
    // checkParsed counts by it.
    return found == m_options.end() ? nullptr : &*found;
}

// Returns the first problem, or an empty string. It reads on after a problem, since a request for
// help further along still takes precedence.
QString CommandLine::split(const QStringList &arguments, QStringList &options, QStringList &values,
                           bool &helpAsked) const
{
    QString problem;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Only the first "--" is dropped; everything after it is a value, a second "--" included.
        if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !looksLikeOption(argument)) {
            values.append(argument);
            continue;
        }
        const QString name = nameOf(argument);
        if (HelpNames.contains(name)) {
            helpAsked = true;
            continue;
        }
        const Option *option = find(name);
        const bool withValue = argument.contains(u'=');
        // From here on only a request for help matters. The value of a known option is still
        // stepped over, so that "--route --help" is not taken for one.
        if (!problem.isEmpty()) {
            if (option && !option->valueName.isEmpty() && !withValue)
                ++i;
            continue;
        }
        if (!option) {
            problem = tr("unknown option \"%1\"").arg(argument.section(u'=', 0, 0));
        } else if (option->valueName.isEmpty()) {
            if (withValue)
                problem = tr("%1 takes no value").arg(typed(option->names.front()));
            options.append(argument);
        } else if (withValue) {
            options.append(argument);
        } else if (i + 1 == arguments.size()) {
            problem = tr("%1 needs a value").arg(typed(option->names.front()));
        } else {
            // A value is the option's, whatever it looks like.
            options.append(argument);
            // Taken unseen, so a value may begin with a dash: "--stop -h" gives --stop the value
            // "-h".
            options.append(arguments.at(++i));
        }
    }
    return problem;
}

QString CommandLine::checkParsed(const QStringList &values)
{
    QHash<const Option *, int> counts;
    for (const QString &name : m_parser.optionNames()) {
        const Option *option = find(name);
        // The parser lists a name for each time an option was typed. Counting by option rather
        // than by name also catches a short and a long name used together.
        if (++counts[option] == 2)
            return tr("%1 is given twice").arg(typed(option->names.front()));
    }
    // A command without an argument name accepts no values; one with a name needs exactly one.
    if (m_argumentName.isEmpty()) {
        if (!values.isEmpty())
            return tr("unexpected argument \"%1\"").arg(values.front());
    } else if (values.isEmpty()) {
        return tr("%1 needs %2").arg(m_command.name, m_argumentName);
    } else if (values.size() > 1) {
        return tr("%1 takes one %2").arg(m_command.name, m_argumentName);
    } else {
        m_argument = values.front();
    }
    // Runs last, so a wrong argument is reported before a missing option.
    for (const Option &option : m_options) {
        if (option.required && !m_parser.isSet(option.names.front()))
            return needs(option.names.front());
    }
    return {};
}

// Uses the parser's parse, which hands errors back, where process would print them and exit. The
// command name fills the program's place, which parse does not read as an option.
std::optional<ToolResult> CommandLine::read(const QStringList &arguments)
{
    QStringList options;
    QStringList values;
    bool helpAsked = false;
    const QString problem = split(arguments, options, values, helpAsked);
    // Help comes before any problem, so a faulty command line can still ask for it.
    if (helpAsked) {
        ToolResult result;
        result.output = help().toUtf8();
        return result;
    }
    if (!problem.isEmpty())
        return misuse(problem);
    // The values go after "--", so the parser takes none of them for an option.
    if (!m_parser.parse(QStringList{m_command.name.toString()} + options + QStringList{u"--"_s}))
        return misuse(m_parser.errorText());
    if (const QString wrong = checkParsed(values); !wrong.isEmpty())
        return misuse(wrong);
    return std::nullopt;
}

bool CommandLine::isSet(const QString &name) const
{
    return m_parser.isSet(name);
}

std::optional<QString> CommandLine::value(const QString &name) const
{
    // Tells an option that was not given from one given an empty value.
    if (!m_parser.isSet(name))
        return std::nullopt;
    return m_parser.value(name);
}

ToolResult CommandLine::misuse(const QString &problem) const
{
    return ToolResult::misuse(problem, usage());
}

QString CommandLine::needs(const QString &name) const
{
    const Option *option = find(name);
    // Adds the placeholder when the option takes a value, as in "--route TEXT".
    return tr("%1 needs %2")
        .arg(m_command.name,
             typed(name) + (option && !option->valueName.isEmpty() ? u' ' + option->valueName : QString()));
}

QString CommandLine::usageLead()
{
    return tr("usage:");
}

QString CommandLine::usageIndent(const QString &lead)
{
    // A kana or kanji takes two columns.
    const qsizetype wide = std::count_if(lead.begin(), lead.end(), [](QChar c) { return c.unicode() >= 0x1100; });
    // The extra one is the space after the lead: "usage:" gives 6 + 0 + 1 = 7, and a lead of three
    // kanji and a colon gives 4 + 3 + 1 = 8.
    return QString(lead.size() + wide + 1, u' ');
}

QString CommandLine::wrapped(const QString &lead, const QString &usage)
{
    const QString indent(UsageIndent, u' ');
    QString text = lead;
    // The first line is measured in columns: a wide lead takes more than its characters.
    qsizetype lineStart = lead.size() + 1 - usageIndent(lead).size();
    // lineStart is 0 for a narrow lead and negative for a wide one, so text.size() - lineStart
    // counts columns on the first line. With three wide characters it is -3, and a lead of four
    // characters measures 7.
    for (const QString &part : usageParts(usage)) {
        // The second condition forbids a break while the line is no longer than the indent. An
        // overlong first part thus stays beside a short lead instead of leaving it alone on its
        // line.
        if (text.size() - lineStart + 1 + part.size() > UsageWidth && text.size() - lineStart > indent.size()) {
            text += u'\n';
            lineStart = text.size();
            text += indent + part;
        } else {
            text += u' ' + part;
        }
    }
    return text;
}

QString CommandLine::usage() const
{
    return u"unario-tool " + m_command.name + u' ' + m_command.synopsis;
}

QString CommandLine::help() const
{
    // The summary is stored untranslated, marked with the context "ToolCommand", and must be
    // looked up under that same context here.
    QString text = wrapped(usageLead(), usage()) + u"\n\n"
        + tr("%1.", "the command's summary as a sentence")
              .arg(capitalised(QCoreApplication::translate("ToolCommand", m_command.summary)))
        + u'\n';
    if (!m_argumentName.isEmpty())
        text += u'\n' + tr("arguments:") + u'\n' + columns({{m_argumentName, m_argumentDescription}});
    QList<std::pair<QString, QString>> rows;
    for (const Option &option : m_options) {
        QStringList names;
        for (const QString &name : option.names)
            names.append(typed(name));
        // Joins the names as they are typed, then the placeholder, as in "-k, --keta N".
        rows.append({names.join(u", ") + (option.valueName.isEmpty() ? QString() : u' ' + option.valueName),
                     option.description});
    }
    // Help is not among m_options, since split handles it itself, so its row is added by hand.
    rows.append({u"-h, --help"_s, tr("print this help")});
    return text + u'\n' + tr("options:") + u'\n' + columns(rows);
}
