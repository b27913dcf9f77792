#pragma once

#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QStringList>

// "digit VALUE [--keta N] [--zero-mode N] [--shift N] [--fill-zero N] [--text] [-o FILE.png]":
// what a digit cell with those settings lights, one character per position.
namespace DigitCommand {

inline constexpr ToolCommand Command{u"digit",
    u"VALUE [--keta N] [--zero-mode N] [--shift N] [--fill-zero N] [--text]"
    u" [-o FILE.png]",
    QT_TRANSLATE_NOOP("ToolCommand", "print what a fare cell with these settings lights")};

// The arguments after "digit".
ToolResult run(const QStringList &arguments);

} // namespace DigitCommand
