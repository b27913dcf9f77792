#pragma once

#include <QByteArray>
#include <QString>

// "ED 60": how the tool's messages show bytes.
inline QString hexBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}
