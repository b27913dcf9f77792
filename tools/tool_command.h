#pragma once

#include <QStringView>
#include <QtGlobal>

// One command of the tool as its user types it: a subcommand ("strip") or a subcommand's
// action ("hy3 to-csv"). The programs list these in their help and their manual page, and
// the tool lists those of its helpers without loading them.
struct ToolCommand
{
    QStringView name;     // "hy3 to-csv"
    QStringView synopsis; // what follows the name on its usage line
    // One line of the tool's help, starting in lower case; marked for translation
    // (QT_TRANSLATE_NOOP in the context "ToolCommand").
    const char *summary;
};
