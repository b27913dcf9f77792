/*
 * Reads a whole file into memory through RegularFileReader and turns its failures into a
 * translated sentence.
 */
#include "platform/input_file.h"

#include "platform/regular_file_reader.h"

#include <QCoreApplication>

std::optional<QByteArray> readInputFile(const QString &path, qint64 maxBytes,
                                        const QString &tooLarge, QString *error)
{
    RegularFileReader file(path);
    // One byte past the bound tells a file that would go on.
    QByteArray bytes = file.read(maxBytes + 1);
    // One check covers opening and reading, as a reader that failed to open returns no bytes and
    // keeps its problem.
    if (file.problem() != RegularFileReader::Problem::None) {
        *error = QCoreApplication::translate("InputFile", "cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // A file of exactly maxBytes still passes.
    if (bytes.size() > maxBytes) {
        *error = QCoreApplication::translate("InputFile", "cannot read %1: it is larger than %2").arg(path, tooLarge);
        return std::nullopt;
    }
    return bytes;
}
