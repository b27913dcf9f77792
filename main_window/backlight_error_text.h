#pragma once

#include <QString>

// The backlight's error box text for an error code, with the explanation the code has.
QString backlightErrorText(int code);
