#pragma once

#include "tools/tool_result.h"

#include <QStringList>
#include <QStringView>

// "say TEXT [--readings FILE] [-o FILE.wav]": the kana the speech engine makes of a text, one
// line, then the text spoken, or written as a WAV (22050 Hz mono 16-bit) with -o.
namespace SayCommand {

constexpr QStringView Usage = u"unario-tool say TEXT [--readings FILE] [-o FILE.wav]";

// The arguments after "say".
ToolResult run(const QStringList &arguments);

} // namespace SayCommand
