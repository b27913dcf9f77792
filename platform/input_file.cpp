#include "platform/input_file.h"

#include "platform/regular_file_reader.h"

std::optional<QByteArray> readInputFile(const QString &path, qint64 maxBytes,
                                        const QString &tooLarge, QString *error)
{
    RegularFileReader file(path);
    // One byte past the bound tells a file that would go on.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.problem() != RegularFileReader::Problem::None) {
        *error = u"cannot read " + path + u": " + file.errorString();
        return std::nullopt;
    }
    if (bytes.size() > maxBytes) {
        *error = u"cannot read " + path + u": it is larger than " + tooLarge;
        return std::nullopt;
    }
    return bytes;
}
