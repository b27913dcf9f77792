#pragma once

#include <QImage>
#include <QString>

// The picture as a PNG file at path, encoded whole before the file is touched, so a failed
// write leaves the file that was there. Empty when written, else why not.
QString writePicture(const QString &path, const QImage &picture);
