#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The readings file serves every route of its folder: an import puts in the readings of its
// own names and keeps every other line as it stands, byte for byte.
namespace ReadingsFileMerge {

// existing followed by "writing,reading" lines, without the lines that name one of the
// writings. Nothing, and in *error why, when existing holds a line that is not UTF-8 (the
// voice then reads no line of the file) or the result would be more than the voice reads.
std::optional<QByteArray> merged(QByteArrayView existing,
                                 const std::vector<std::pair<QString, QString>> &readings,
                                 QString *error);

} // namespace ReadingsFileMerge
