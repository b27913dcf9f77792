#pragma once

#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <optional>
#include <vector>

// The arguments of one command of the tool, read through QCommandLineParser, with the tool's
// wording of a misuse and its help. Options come in any order, before or after the one
// argument the command may take; "--" ends them. An argument that starts with "-" and no
// letter ("-5", "-") is a value, not an option, so a negative number needs no "--". A flag
// or an option given twice is a misuse.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    struct Option
    {
        QStringList names;   // "o"; "encoding"
        QString valueName;   // "FILE.hy3"; empty for a flag
        QString description; // one short line, starting in lower case
        bool required = false;
    };

    // argumentName is the one argument the command takes ("FILE.hy3"); empty for none.
    explicit CommandLine(const ToolCommand &command, const QString &argumentName = {},
                         const QString &argumentDescription = {});

    void addOption(const Option &option);

    // Empty when the command goes on with its arguments read; otherwise what the command
    // gives back at once: its help when asked for, or the misuse.
    std::optional<ToolResult> read(const QStringList &arguments);

    bool isSet(const QString &name) const;
    std::optional<QString> value(const QString &name) const;
    // The command's one argument, once read.
    const QString &argument() const { return m_argument; }

    // The error of a misuse, with the command's usage after it.
    ToolResult misuse(const QString &problem) const;
    // "hy3 from-csv needs -o FILE.hy3"
    QString needs(const QString &name) const;
    QString usage() const;
    QString help() const;

    // The usage after lead ("usage:"), broken at its parts into lines of at most 80 columns
    // where it can be, the later ones indented.
    static QString wrapped(const QString &lead, const QString &usage);
    // "usage:" in the user's language.
    static QString usageLead();
    // The indent under the lead, as wide as the lead and its space on a terminal.
    static QString usageIndent(const QString &lead);
    // "-o", "--encoding": an option's name as it is typed.
    static QString typed(const QString &name);

private:
    const Option *find(QStringView name) const;
    // The first misuse, if any; the option part and the arguments are split for the parser.
    QString split(const QStringList &arguments, QStringList &options, QStringList &values,
                  bool &helpAsked) const;
    QString checkParsed(const QStringList &values);

    ToolCommand m_command;
    QString m_argumentName;
    QString m_argumentDescription;
    std::vector<Option> m_options;
    QCommandLineParser m_parser;
    QString m_argument;
};
