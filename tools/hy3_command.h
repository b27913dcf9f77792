#pragma once

#include "tools/tool_result.h"

#include <QStringList>
#include <QStringView>

// "hy3 to-csv FILE.hy3" and "hy3 from-csv FILE.csv -o FILE.hy3 [--encoding utf-8|cp932]".
namespace Hy3Command {

constexpr QStringView Usage = u"unario-tool hy3 to-csv FILE.hy3 | unario-tool hy3 from-csv FILE.csv"
                              u" -o FILE.hy3 [--encoding utf-8|cp932]";

// The arguments after "hy3".
ToolResult run(const QStringList &arguments);

} // namespace Hy3Command
