#pragma once

#include "tools/tool_result.h"

#include <QStringList>
#include <QStringView>

// "cells": the 60 fare cells (or with --labels the ticket-number captions) of a stop, as six
// lines of ten fields joined by "|", cell 1 first.
namespace CellsCommand {

constexpr QStringView Usage = u"unario-tool cells --fare-folder DIR --route TEXT --section TEXT"
                              u" [--stop P] [--late-night] [--settings FILE.in4] [--labels]";

ToolResult run(const QStringList &arguments);

} // namespace CellsCommand
