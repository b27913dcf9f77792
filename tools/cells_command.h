#pragma once

#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QStringList>

// "cells": the 60 fare cells (or with --labels the ticket-number captions) of a stop, as six
// lines of ten fields joined by "|", cell 1 first.
namespace CellsCommand {

inline constexpr ToolCommand Command{u"cells",
    u"--fare-folder DIR --route TEXT --section TEXT [--stop P]"
    u" [--late-night] [--settings FILE.in4] [--labels]",
    QT_TRANSLATE_NOOP("ToolCommand", "print a stop's fare cells, the route set as on the console")};

ToolResult run(const QStringList &arguments);

} // namespace CellsCommand
