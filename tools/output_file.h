#pragma once

#include <QByteArrayView>
#include <QString>

// Makes bytes the whole of the file at path, or leaves that file as it was, byte for byte:
// they are written beside it, flushed to the disk and checked, and only then renamed over it.
// A target that exists and is not a regular file (a device, a FIFO) is refused, never replaced;
// a link is followed. Empty when written, else why not, as "cannot write PATH: REASON".
QString writeOutputFile(const QString &path, QByteArrayView bytes);
