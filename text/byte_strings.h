#pragma once

#include <QString>

#include <optional>

// Byte-wise string functions over the code page 932 form of a text. No result when the text
// holds a character that code page 932 lacks.
std::optional<qsizetype> cp932ByteLength(const QString &text);
// Bytes start..start+count-1 (start is 1-based), read back as text.
std::optional<QString> cp932ByteMid(const QString &text, qsizetype start, qsizetype count);
