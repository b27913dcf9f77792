#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What a conversion or a subcommand gives back. With an error text the input was refused and
// the rest is not used: the tool then prints that one line and nothing else.
struct ToolResult
{
    QByteArray output; // standard output of a subcommand, the converted bytes of a conversion
    QStringList warnings;
    QString error;
    // What the simulator itself refused (a route set's message), shown as it stands; the
    // tool then exits with 1.
    QString refusal;

    bool ok() const { return error.isEmpty() && refusal.isEmpty(); }

    static ToolResult failure(const QString &error)
    {
        ToolResult result;
        result.error = error;
        return result;
    }

    // An error in the arguments, with the usage of the command they were for: its forms
    // joined by " | ", so the error stays one line.
    static ToolResult misuse(const QString &problem, const QString &usage)
    {
        return failure(QCoreApplication::translate("ToolResult", "%1; usage: %2")
                           .arg(problem, QString(usage).replace(u'\n', QStringLiteral(" | "))));
    }

    static ToolResult refused(const QString &message)
    {
        ToolResult result;
        result.refusal = message;
        return result;
    }
};
