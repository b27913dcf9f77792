#pragma once

#include "announce/mecab_dictionary.h"
#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QStringList>

// "say TEXT [--readings FILE] [--route-file FILE.hy3] [--english TEXT] [-o FILE.wav]": the
// kana the speech engine hands its voice for a text, one line, and the English after it, then
// both spoken, or written as a WAV (22050 Hz mono 16-bit) with -o.
// Without the analyser's dictionary nothing is read: the speech would be wrong.
namespace SayCommand {

inline constexpr ToolCommand Command{u"say",
    u"TEXT [--readings FILE] [--route-file FILE.hy3] [--english TEXT] [-o FILE.wav]",
    QT_TRANSLATE_NOOP("ToolCommand", "print the kana the voice makes of a text, and speak it")};

// The arguments after "say".
ToolResult run(const QStringList &arguments);
// The same with another dictionary for the analyser.
ToolResult run(const QStringList &arguments, const MecabDictionary &analyserDictionary);

} // namespace SayCommand
