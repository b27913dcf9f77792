#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>

// The values of a small INI file of the program's own, named as QSettings names them: "key" in
// [General], "Section/key" elsewhere. The file is read through the bounded reader, so a huge
// file, a FIFO or a device never holds the program up.
class IniValues
{
public:
    static constexpr qint64 MaxFileBytes = 64 * 1024;

    // No values for a missing file, as on a first run. A file that cannot be read, is no
    // regular file or is larger than MaxFileBytes gives none either, and says why in one line
    // on standard error.
    static IniValues read(const QString &path);
    static IniValues parse(QByteArrayView bytes);

    // Null when the file gives the key no value.
    QString value(const QString &key) const;

private:
    QHash<QString, QString> m_values;
};
