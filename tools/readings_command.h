#pragma once

#include "announce/mecab_dictionary.h"
#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QStringList>

// "readings FILE.hy3 [--readings FILE]": each stop of a route on a line of its own, tab-separated:
// its number, its name, the kana the voice reads it with, where that reading comes from
// (readings list, place table, analyser) and, for a reading to check first, why it is doubtful
// ("? unknown word", "? towns read it otherwise",
// "? read otherwise elsewhere", "? regional", "? pieced together"). Nothing is spoken.
namespace ReadingsCommand {

inline constexpr ToolCommand Command{u"readings", u"FILE.hy3 [--readings FILE]",
    QT_TRANSLATE_NOOP("ToolCommand", "print how the voice reads a route's stops, with doubts")};

ToolResult run(const QStringList &arguments);
// The same with another dictionary for the analyser.
ToolResult run(const QStringList &arguments, const MecabDictionary &analyserDictionary);

} // namespace ReadingsCommand
