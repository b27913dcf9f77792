#pragma once

#include "controls/strip_font_choice.h"

#include <QFont>

// The Shinonome 16-dot faces that stand in for "ＭＳ ゴシック" and "ＭＳ 明朝" on the strip (their
// bold cuts for bold), with the IPA face behind each for characters they lack (①, 髙): 16 px,
// without antialiasing. The mincho face holds no kanji, so IPA Mincho draws them all: the 16-dot
// mincho's own were mostly the gothic ones. The embedded faces register one by one, each at its
// first use.
QFont dotFont(StripFont face, bool bold);
