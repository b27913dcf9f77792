/*
 * Each call makes a codec of its own, opening and closing one iconv converter.
 */
#include "text/byte_strings.h"

#include "text/cp932_codec.h"

std::optional<qsizetype> cp932ByteLength(const QString &text)
{
    return Cp932Codec().byteLength(text);
}

std::optional<QString> cp932ByteMid(const QString &text, qsizetype start, qsizetype count)
{
    return Cp932Codec().midBytes(text, start, count);
}
