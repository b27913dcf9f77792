#pragma once

#include <QString>

#include <optional>

// Byte-wise string functions over the code page 932 form of a text. No result when the text
// holds a character that code page 932 lacks.
std::optional<qsizetype> cp932ByteLength(const QString &strText);
// Bytes nStart..nStart+nCount-1 (nStart is 1-based), read back as text.
std::optional<QString> cp932ByteMid(const QString &strText, qsizetype nStart, qsizetype nCount);
