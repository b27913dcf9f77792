#pragma once

#include <QString>

#include <optional>

class PanelWindow;

// The panel picture of backlight state 0..2: the built-in one, or the user's file when one is
// given. 0 when shown or when the file is not there (the picture before it stays), else the
// backlight's error code of a file that could not be read.
int showBacklightPicture(PanelWindow &panel, int state, const std::optional<QString> &userPicture);
