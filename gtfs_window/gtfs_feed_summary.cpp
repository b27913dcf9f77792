/*
 * Gathers agency names and validity dates in up to three small reads, each going through
 * tableOf(), which gives nothing when a file cannot be opened or lacks a column asked for. The
 * dates come from one source: calendar.txt is opened only when feed_info.txt gave no valid date at
 * all. The two text methods then word the result for display, with one word for whatever is
 * unknown.
 */
#include "gtfs_window/gtfs_feed_summary.h"

#include "gtfs/gtfs_feed_files.h"
#include "gtfs/gtfs_table.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Enough for any agency or calendar file; these are small.
constexpr qint64 MaxBytes = 64 * 1024 * 1024;

std::optional<GtfsTable> tableOf(const GtfsFeedFiles &files, const QString &name, const QStringList &columns)
{
    QString error;
    std::unique_ptr<QIODevice> device = files.openFile(name, MaxBytes, &error);
    if (!device)
        return std::nullopt;
    std::optional<GtfsTable> table(std::in_place, name, std::move(device), columns);
    for (const QString &column : columns) {
        if (table->column(column) < 0)
            return std::nullopt;
    }
    return table;
}

// Text that is not eight digits of a real date gives an invalid QDate, which the callers take as
// no date.
QDate dateOf(QStringView text)
{
    return QDate::fromString(text.toString(), u"yyyyMMdd"_s);
}

QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(u"yyyy年M月d日"_s) : QString();
}

} // namespace

GtfsFeedSummary GtfsFeedSummary::read(const GtfsFeedFiles &files)
{
    GtfsFeedSummary summary;
    if (std::optional<GtfsTable> agency = tableOf(files, u"agency.txt"_s, {u"agency_name"_s})) {
        const int name = agency->column(u"agency_name"_s);
        while (agency->next()) {
            // A name listed twice is kept once, at the place where it came first.
            if (const QString text = agency->field(name); !text.isEmpty() && !summary.agencies.contains(text))
                summary.agencies.append(text);
        }
    }
    // No column is demanded here, since tableOf() would otherwise turn down the whole file for
    // lacking one of the dates.
    if (std::optional<GtfsTable> info = tableOf(files, u"feed_info.txt"_s, {})) {
        const int start = info->column(u"feed_start_date"_s);
        const int end = info->column(u"feed_end_date"_s);
        if (info->next()) {
            summary.validFrom = dateOf(info->view(start));
            summary.validUntil = dateOf(info->view(end));
        }
    }
    // One valid date is enough to stop here; the other end then stays open rather than being
    // filled from the calendar.
    if (summary.validFrom.isValid() || summary.validUntil.isValid())
        return summary;
    if (std::optional<GtfsTable> calendar
        = tableOf(files, u"calendar.txt"_s, {u"start_date"_s, u"end_date"_s})) {
        const int start = calendar->column(u"start_date"_s);
        const int end = calendar->column(u"end_date"_s);
        while (calendar->next()) {
            const QDate from = dateOf(calendar->view(start));
            const QDate until = dateOf(calendar->view(end));
            // Services of 20250401 to 20250930 and 20251001 to 20260331 give 1 April 2025 to 31
            // March 2026; days without service in between do not show.
            if (from.isValid() && (!summary.validFrom.isValid() || from < summary.validFrom))
                summary.validFrom = from;
            if (until.isValid() && (!summary.validUntil.isValid() || until > summary.validUntil))
                summary.validUntil = until;
        }
    }
    return summary;
}

QString GtfsFeedSummary::agencyText() const
{
    return agencies.isEmpty() ? u"不明"_s : agencies.join(u"、"_s);
}

QString GtfsFeedSummary::validityText() const
{
    if (!validFrom.isValid() && !validUntil.isValid())
        return u"不明"_s;
    return dateText(validFrom) + u" 〜 " + dateText(validUntil);
}
