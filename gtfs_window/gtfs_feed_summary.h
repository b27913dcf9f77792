#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class GtfsFeedFiles;

// Who publishes a feed and for which days, as the top of the import window tells it: the names
// of agency.txt, and the dates of feed_info.txt, else the span of calendar.txt's services.
struct GtfsFeedSummary
{
    QStringList agencies;
    QDate validFrom;
    QDate validUntil;

    // What the feed tells of these; a file it lacks or cannot give leaves its part empty, since
    // the import needs none of it.
    static GtfsFeedSummary read(const GtfsFeedFiles &files);

    // "テストバス、市営バス", or "不明".
    QString agencyText() const;
    // "2025年4月1日 〜 2026年3月31日", an open end left blank, or "不明".
    QString validityText() const;
};
