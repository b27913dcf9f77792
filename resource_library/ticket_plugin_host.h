#pragma once

#include "resource_library/plg_info.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

class TicketPlugin;

// Loads ticket plug-ins and draws their tickets. Paths and texts come in code page 932, as the
// panel hands them over; every call reads the file afresh, so a plug-in changed on disk shows
// at once, and a file that is no valid plug-in leaves everything as it was.
class TicketPluginHost
{
public:
    // 0 when the file is no valid plug-in; else non-zero and info filled.
    qint32 pluginInfo(const QByteArray &path, PlgInfo &info) const;
    // The plug-in's remarks for its multi-line box; empty for an invalid file.
    QString remarks(const QByteArray &path) const;
    // The company names for the console's list, in order; none for an invalid file.
    QStringList companies(const QByteArray &path) const;
    // The ticket drawn into the top-left corner of picture; company is the list's choice, -1
    // for none (the ticket then carries the first company). Nothing for an invalid file. A
    // ticket the plug-in's bounds refuse leaves the picture saying why. The result is what
    // kept the ticket from being drawn, empty when it was.
    QString drawTicket(const QByteArray &path, QImage &picture, const QByteArray &stopName,
                    const QByteArray &dateText, const QByteArray &timeText, qint32 route,
                    qint16 ticket, qint16 stop, qint16 company) const;

    // The plug-in at the code-page path, or none and in *error why not.
    static std::optional<TicketPlugin> load(const QByteArray &path, QString *error);
};
