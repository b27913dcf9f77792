#pragma once

#include "tools/tool_result.h"

#include <QStringList>
#include <QStringView>

// "digit VALUE [--keta N] [--zero-mode N] [--shift N] [--fill-zero N] [--text] [-o FILE.png]":
// what a digit cell with those settings lights, one character per position.
namespace DigitCommand {

constexpr QStringView Usage = u"unario-tool digit VALUE [--keta N] [--zero-mode N] [--shift N]"
                              u" [--fill-zero N] [--text] [-o FILE.png]";

// The arguments after "digit".
ToolResult run(const QStringList &arguments);

} // namespace DigitCommand
