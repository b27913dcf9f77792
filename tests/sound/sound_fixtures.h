#pragma once

#include <QByteArray>

// Sounds made at run time, so no recording is committed.

// An MP3 of a steady 440 Hz tone, 44.1 kHz stereo, made by encoding one second and repeating
// its frames, so a sound of many minutes costs a second of encoding.
QByteArray toneMp3(int seconds);

// One quarter note of middle C on a piano, as a format-0 standard MIDI file.
QByteArray oneNoteMidi();
