/*
 * Turns the bytes of a fare file into table rows and joins a reading to each by the stop's name.
 * The constructor fixes the rows and their order; only the doubts arrive later, matched by
 * position to what names() returned.
 */
#include "gtfs_window/stop_list_model.h"

#include "fare/fare_file_format.h"
#include "text/cp932_codec.h"

#include <QHash>

StopListModel::StopListModel(const QByteArray &fareFile,
                             const std::vector<std::pair<QString, QString>> &readings, QObject *parent)
    : QAbstractTableModel(parent)
{
    // If a name is listed twice, its last reading wins.
    QHash<QString, QString> readingOf;
    for (const auto &[name, reading] : readings)
        readingOf.insert(name, reading);
    const std::optional<qint16> count = FareFile::readCount(fareFile);
    // Without a positive count the table stays empty, and the bytes after the count are not
    // touched.
    if (!count || *count <= 0)
        return;
    const Cp932Codec codec;
    const QByteArrayView body = QByteArrayView(fareFile).sliced(FareFile::CountSize);
    for (const FareFile::Record &record : FareFile::readRecords(body, *count).records) {
        Row row{codec.decode(record.name), record.ticketNumber, {}, {}};
        // The match is on the decoded name, exact to the character; a name without an entry gets
        // an empty reading.
        row.reading = readingOf.value(row.name);
        m_rows.push_back(std::move(row));
    }
}

int StopListModel::rowCount(const QModelIndex &parent) const
{
    // A table has no rows beneath its cells, so a valid parent counts none.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int StopListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StopListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    const Row &row = m_rows[static_cast<size_t>(index.row())];
    switch (index.column()) {
    case Position: return index.row() + 1;
    case Ticket: return row.ticket;
    case Name: return row.name;
    case Reading: return row.reading;
    // A reading from the feed hides the doubt, though the row still stores it.
    case Doubt: return row.reading.isEmpty() ? row.doubt : QString();
    default: return {};
    }
}

QVariant StopListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList titles{QStringLiteral("順"), QStringLiteral("整理券"),
                                    QStringLiteral("停留所名"), QStringLiteral("よみ"), QStringLiteral("確かめる")};
    return titles.value(section);
}

QStringList StopListModel::names() const
{
    QStringList names;
    for (const Row &row : m_rows)
        names.append(row.name);
    return names;
}

void StopListModel::setDoubts(const QStringList &doubts)
{
    // value() gives an empty string past the end, so a shorter list clears the doubts of the
    // remaining rows.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].doubt = doubts.value(static_cast<qsizetype>(i));
    // With no rows the last index would be row -1, which is not valid.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, Doubt), index(rowCount() - 1, Doubt));
}
