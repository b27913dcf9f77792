#pragma once

#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QStringList>

// "say TEXT [--readings FILE] [-o FILE.wav]": the kana the speech engine makes of a text, one
// line, then the text spoken, or written as a WAV (22050 Hz mono 16-bit) with -o.
namespace SayCommand {

inline constexpr ToolCommand Command{u"say",
    u"TEXT [--readings FILE] [-o FILE.wav]",
    u"print the kana the voice makes of a text, and speak it"};

// The arguments after "say".
ToolResult run(const QStringList &arguments);

} // namespace SayCommand
