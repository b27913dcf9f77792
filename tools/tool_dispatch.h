#pragma once

#include "tools/tool_result.h"

#include <QStringList>

// Finds the subcommand named by the first argument and runs it on the rest.
ToolResult runTool(const QStringList &arguments);
