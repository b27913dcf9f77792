#pragma once

#include "tools/tool_result.h"

// Standard error carries the tool's own lines only: Qt's notes (about the offscreen platform,
// no window masks, no raise) are not for the tool's users, its critical messages are.
void keepQtNotesOffStandardError();

// Prints a subcommand's result on the standard streams and gives the exit code: 0, 1 for what
// the simulator refused, 2 for an error.
int writeToolResult(const ToolResult &result);
