#pragma once

#include <QByteArray>

// An MP3 of a steady 440 Hz tone, 44.1 kHz stereo, made by encoding one second and repeating
// its frames, so a sound of many minutes costs a second of encoding.
QByteArray toneMp3(int seconds);
