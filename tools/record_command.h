#pragma once

#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QStringList>

// "record": a ride to a video file, without a window and faster than it takes: every frame drawn by
// the panel's and the LCD's painters at its time, every sound mixed in at its own.
namespace RecordCommand {

inline constexpr ToolCommand Command{u"record",
    u"--fare-folder DIR --route N [--section TEXT] [--trip ID] [--speed X]"
    u" [--stop-requests P[,SEED]] [--size WxH] [--fps N] [--layout panel|lcd|both]"
    u" [--from K] [--to K] -o FILE.mp4|FILE.webm",
    QT_TRANSLATE_NOOP("ToolCommand", "record a ride with its sounds to a video, offline")};

ToolResult run(const QStringList &arguments);

} // namespace RecordCommand
