#pragma once

#include "controls/digit_size_class.h"

#include <QFont>
#include <QString>

// The three seven-segment fonts "M_DegitA", "M_DegitB" and "M_DegitC", built into the program.
namespace DigitFonts {

// Makes the three family names known to Qt; needs a QGuiApplication. Later calls do nothing.
void registerFonts();

// "M_DegitB" for faceStyle 1, "M_DegitC" for 2, "M_DegitA" for anything else.
QString familyOf(qint16 degitStyle);

// A digit font fitted to a size class: "8", every digit, "-" and "!" advance exactly one
// position, and the glyphs sit inside the cell when the text box's top is one pixel above it.
struct Face
{
    QFont font;
    qreal ascent = 0; // from the top of the text box to the baseline
};

Face face(qint16 degitStyle, bool bold, const DigitSizeClass &sizeClass);

} // namespace DigitFonts
