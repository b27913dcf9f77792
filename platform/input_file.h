#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The whole of the regular file at path. No bytes, and in *error why not ("cannot read PATH:
// REASON"), when it cannot be read, is no regular file, or holds more than maxBytes;
// tooLarge then says what the bound is ("64 MiB").
std::optional<QByteArray> readInputFile(const QString &path, qint64 maxBytes,
                                        const QString &tooLarge, QString *error);
