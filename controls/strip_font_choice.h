#pragma once

#include <QStringView>

class Cp932Codec;

// The two faces a cell can be drawn in.
enum class StripFont {
    Gothic, // "ＭＳ ゴシック"
    Mincho, // "ＭＳ 明朝"
};

// The code page 932 code of the first character of a cell as an unsigned 16-bit number (a
// single-byte character has its byte value). A character the code page lacks counts as the
// "?" the code page writes in its place.
quint16 firstCharacterCode(const Cp932Codec &codec, QStringView cellText);

// The face of a cell by FontMode 0..4; any other FontMode takes the gothic face.
StripFont stripFontFor(quint16 code, qint16 fontMode);
