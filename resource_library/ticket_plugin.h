#pragma once

#include "resource_library/plg_info.h"
#include "resource_library/ticket_item.h"

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QStringList>

#include <optional>
#include <vector>

// A ticket plug-in file ("*.4SP"): JSON that describes a ticket and never carries code, so
// opening one is safe. docs/ticket_plugin_format.md describes it.
class TicketPlugin
{
public:
    static constexpr int FormatVersion = 1;
    static constexpr qint64 MaxFileBytes = 1024 * 1024;
    static constexpr int MaxSide = 2000;
    static constexpr int MaxItems = 1000;
    static constexpr int MaxCompanies = 100;
    // What one drawn ticket may take: its texts and bar-code data with the fields filled in,
    // and the pixels its paper and items cover, four times the largest paper.
    static constexpr qsizetype MaxTicketChars = 10000;
    static constexpr qint64 MaxCoveredPixels = 4LL * MaxSide * MaxSide;

    // No plug-in, and in *error what is wrong ("items[2].size: ..."), unless every field is
    // there with its type and within its bounds.
    static std::optional<TicketPlugin> parse(const QByteArray &json, QString *error);
    // The same for the regular file at path, of at most MaxFileBytes.
    static std::optional<TicketPlugin> readFile(const QString &path, QString *error);

    PlgInfo info;
    QString remarks;
    QStringList companies;
    QSize size;
    QColor paper{Qt::white};
    std::vector<TicketItem> items;
};
