#pragma once

#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QStringList>

// "hy3 to-csv FILE.hy3" and "hy3 from-csv FILE.csv -o FILE.hy3 [--encoding utf-8|cp932]".
namespace Hy3Command {

inline constexpr ToolCommand Commands[] = {
    {u"hy3 to-csv", u"FILE.hy3", QT_TRANSLATE_NOOP("ToolCommand", "print a fare file as CSV, one row per stop")},
    {u"hy3 from-csv", u"FILE.csv -o FILE.hy3 [--encoding utf-8|cp932]",
     QT_TRANSLATE_NOOP("ToolCommand", "write a fare file from a CSV of that form")},
};

// The arguments after "hy3".
ToolResult run(const QStringList &arguments);

} // namespace Hy3Command
