/*
 * Copies each pattern of a loaded feed into a ready-made row at construction, then answers the
 * view's queries from those rows alone. The feed is read only in the constructor, so a later
 * change to it does not show here. The texts of a row, the header titles and the Column enum must
 * keep the same order, because a column number indexes all three.
 */
#include "gtfs_window/pattern_table_model.h"

#include "gtfs_window/loaded_feed.h"

PatternTableModel::PatternTableModel(const LoadedFeed &feed, QObject *parent)
    : QAbstractTableModel(parent)
{
    m_rows.reserve(feed.patterns.size());
    for (const GtfsPattern &pattern : feed.patterns) {
        const GtfsFeed::Route route = feed.feed.route(pattern.routeId);
        const GtfsFeed::Trip *trip = feed.feed.trip(pattern.tripId);
        Row row;
        row.stopCount = static_cast<int>(pattern.stops.size());
        // A pattern whose trip is not found keeps its row, with an empty headsign.
        row.texts = QStringList{route.shortName, route.longName, pattern.direction,
                                trip ? feed.feed.headsignOf(*trip) : QString(),
                                QString::number(row.stopCount), pattern.tripId};
        m_rows.push_back(std::move(row));
    }
}

int PatternTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and the cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int PatternTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PatternTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &row = m_rows[static_cast<size_t>(index.row())];
    // This has to come before the text branch, which would return the count as a string; sorted as
    // text, 10 comes before 9.
    if (role == Qt::DisplayRole && index.column() == StopCount)
        return row.stopCount;
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return row.texts.value(index.column());
    if (role == Qt::TextAlignmentRole && index.column() == StopCount)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant PatternTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList titles{QStringLiteral("系統"), QStringLiteral("路線名"),
                                    QStringLiteral("方向"), QStringLiteral("行先"),
                                    QStringLiteral("停留所数"), QStringLiteral("便")};
    return titles.value(section);
}
