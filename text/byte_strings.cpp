#include "text/byte_strings.h"

#include "text/cp932_codec.h"

std::optional<qsizetype> cp932ByteLength(const QString &strText)
{
    return Cp932Codec().byteLength(strText);
}

std::optional<QString> cp932ByteMid(const QString &strText, qsizetype nStart, qsizetype nCount)
{
    return Cp932Codec().midBytes(strText, nStart, nCount);
}
