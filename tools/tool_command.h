#pragma once

#include <QStringView>

// One command of the tool as its user types it: a subcommand ("strip") or a subcommand's
// action ("hy3 to-csv"). The programs list these in their help and their manual page, and
// the tool lists those of its helpers without loading them.
struct ToolCommand
{
    QStringView name;     // "hy3 to-csv"
    QStringView synopsis; // what follows the name on its usage line
    QStringView summary;  // one line of the tool's help, starting in lower case
};
