#pragma once

#include <QtGlobal>

// Which of the console's two entries is in front: the keypad or the digit lists. The settings
// keep it as its number; a number that is neither is kept as read.
enum class EntryMode : qint16 { Keypad = 0, DigitLists = 1 };
