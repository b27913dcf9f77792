/*
 * Encodes the picture into a memory buffer and passes the bytes to replaceFile, returning the
 * encoder's error text or whatever replaceFile reports.
 */
#include "tools/picture_file.h"

#include "platform/file_replacement.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QImageWriter>

QString writePicture(const QString &path, const QImage &picture)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter writer(&png, "png");
    if (!writer.write(picture))
        return QCoreApplication::translate("FileReplacement", "cannot write %1: %2").arg(path, writer.errorString());
    return replaceFile(path, png.data());
}
