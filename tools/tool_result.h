#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a conversion or a subcommand gives back. With an error text the input was refused and
// the rest is not used: the tool then prints that one line and nothing else.
struct ToolResult
{
    QByteArray output; // standard output of a subcommand, the converted bytes of a conversion
    QStringList warnings;
    QString error;

    bool ok() const { return error.isEmpty(); }

    static ToolResult failure(const QString &error)
    {
        ToolResult result;
        result.error = error;
        return result;
    }
};
