#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// What a ticket plug-in tells about itself: for the options' page, its properties and
// remarks; for the console, its preview size and companies.
struct TicketPluginDescription
{
    QStringList propertyLines;
    QString remarks;
    QSize previewSize;
    QStringList companies;
};

// Read from the file afresh; none when the path is empty, cannot be written in code page 932
// (it then names no file the host could open) or the file is no valid plug-in.
std::optional<TicketPluginDescription> describeTicketPlugin(const QString &path);
