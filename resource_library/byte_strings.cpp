/*
 * Both functions pass their arguments to a temporary Cp932Codec and return its answer; nothing is
 * kept between calls.
 */
#include "resource_library/byte_strings.h"

#include "text/cp932_codec.h"

std::optional<qsizetype> LenB_ASCII(const QString &strText)
{
    return Cp932Codec().byteLength(strText);
}

std::optional<QString> MidB_ASCII(const QString &strText, qsizetype nStart, qsizetype nCount)
{
    return Cp932Codec().midBytes(strText, nStart, nCount);
}
