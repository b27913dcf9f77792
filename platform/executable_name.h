#pragma once

#include <QString>

// The running program's file name without its folder and ending: "unario". The main window's
// caption, the version box and the sound channels are named after it.
QString executableBaseName();
