#pragma once

#include <QString>
#include <QVariant>

// What a digit cell shows of its value: the zero rule, zero fill, shift and the rightmost
// positions, without any drawing.
namespace SegmentDigitText {

// Optional blanks, an optional sign, digits with an optional decimal fraction, optional blanks:
// " -12.5 " reads as a number, "--5", "1e3" and " " do not.
bool readsAsNumber(const QString &text);

// The text t a cell draws lit, right-aligned over its positions: at most `keta` characters.
// A fraction under zero fill is rounded half away from zero; a negative fill count fills
// nothing.
QString format(const QVariant &value, qint16 zeroMode, qint16 fillZero, qint16 shift, qint16 keta);

// Exactly `keta` characters: at each position the character drawn lit there, or a space where
// only the unlit "8" shows.
QString litView(const QString &text, qint16 keta);

} // namespace SegmentDigitText
