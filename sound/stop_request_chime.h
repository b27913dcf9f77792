#pragma once

#include <QByteArray>
#include <QString>

// The chime of a passenger's stop request: the project's own two tones, made at build time
// (make_sample_files stop-request), or the fare folder's file of that name in its place.
namespace StopRequestChime {

inline constexpr char16_t FileName[] = u"stop_request.wav";
// The channel no other sound plays on, so that the chime cuts off neither a stepping sound nor
// an announcement's.
inline constexpr char16_t AliasSuffix[] = u"S4";

// The fare folder's stop_request.wav when there is one, else the built-in chime, written once
// into the user's runtime folder so that the sound player can open it; empty when that cannot
// be written (no chime, as a missing sound is no sound).
QString path(const QString &fareFolder);

// The built-in chime: 0.8 s, 44.1 kHz mono 16-bit.
QByteArray builtInWave();

} // namespace StopRequestChime
