#pragma once

#include "announce/announcement_entry.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

struct AnnouncementFileRead
{
    std::vector<AnnouncementEntry> entries; // in file order
    QString error;                          // why the file is refused; empty when it was read
    bool ok() const { return error.isEmpty(); }
};

namespace AnnouncementFile {
// Far more than a route's announcements take: a bound against reading a wrong file whole.
constexpr qint64 MaxBytes = 4 * 1024 * 1024;
} // namespace AnnouncementFile

// folder is empty or already ends in its separator, as the route set forms it.
QString announcementFilePath(const QString &folder, const QString &routeFileName);

// Code page 932 lines "Text,AdvanceFlag,SoundFlag" ended by CR LF or LF. The text may be quoted
// (and may then hold commas); blanks around a field outside quotes do not count. Each line is
// one entry, so a blank line, a line end inside quotes or an empty file refuses the file whole.
AnnouncementFileRead readAnnouncementFile(QByteArrayView bytes);
AnnouncementFileRead loadAnnouncementFile(const QString &path);
