/*
 * The PNG is built in a memory buffer, so an encoding error returns the writer's reason before
 * replaceFile is called.
 */
#include "tools/picture_file.h"

#include "platform/file_replacement.h"

#include <QBuffer>
#include <QImageWriter>

QString writePicture(const QString &path, const QImage &picture)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter writer(&png, "png");
    if (!writer.write(picture))
        return u"cannot write " + path + u": " + writer.errorString();
    return replaceFile(path, png.data());
}
