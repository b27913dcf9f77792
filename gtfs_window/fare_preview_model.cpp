/*
 * Presents a fare file's bytes as a grid with a row per ticket number and a column per stop. The
 * constructor does all the parsing; the other methods only look up what it stored. A ticket's row
 * is blank before the stop that first carries its number, and a fare listed as missing shows a
 * text in place of its number.
 */
#include "gtfs_window/fare_preview_model.h"

#include "text/cp932_codec.h"

#include <QBrush>
#include <QColor>

FarePreviewModel::FarePreviewModel(const QByteArray &fareFile, int ticketCount,
                                   const std::vector<std::pair<int, int>> &missingFares,
                                   QObject *parent)
    : QAbstractTableModel(parent)
    , m_firstStopOfTicket(static_cast<size_t>(std::max(ticketCount, 0)), -1)
{
    const std::optional<qint16> count = FareFile::readCount(fareFile);
    // Without a positive count there are no columns, while the ticket rows remain.
    if (count && *count > 0) {
        const QByteArrayView body = QByteArrayView(fareFile).sliced(FareFile::CountSize);
        const Cp932Codec codec;
        for (const FareFile::Record &record : FareFile::readRecords(body, *count).records) {
            // The copy leaves the name out, since its decoded text is kept in m_names at the same
            // index.
            FareFile::Record copy;
            copy.ticketNumber = record.ticketNumber;
            copy.fares = record.fares;
            m_names.append(codec.decode(record.name));
            m_records.push_back(std::move(copy));
        }
    }
    for (size_t stop = 0; stop < m_records.size(); ++stop) {
        // The first stop with a ticket number wins: numbers 1, 1, 2 at stops 0, 1, 2 give first
        // stops 0 and 2. Numbers outside 1..ticketCount have no row and are skipped.
        const int ticket = m_records[stop].ticketNumber;
        if (ticket >= 1 && ticket <= ticketCount && m_firstStopOfTicket[static_cast<size_t>(ticket - 1)] < 0)
            m_firstStopOfTicket[static_cast<size_t>(ticket - 1)] = static_cast<int>(stop);
    }
    // Stops count from 0 and tickets from 1 in these pairs, as data() looks them up.
    for (const auto &[stop, ticket] : missingFares)
        m_missing.insert({stop, ticket});
}

QString FarePreviewModel::missingText()
{
    return QStringLiteral("なし");
}

int FarePreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_firstStopOfTicket.size());
}

int FarePreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

QVariant FarePreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int ticket = index.row() + 1;
    const int stop = index.column();
    const int firstStop = m_firstStopOfTicket[static_cast<size_t>(index.row())];
    // A first stop of -1 marks a ticket that no stop carries, so its whole row stays blank.
    if (firstStop < 0 || stop < firstStop)
        return {};
    const bool missing = m_missing.contains({stop, ticket});
    switch (role) {
    case Qt::DisplayRole:
        // The missing set decides, not the stored number, which could not tell a missing fare from
        // a fare of 0.
        return missing ? missingText()
                       : QString::number(m_records[static_cast<size_t>(stop)].fares[static_cast<size_t>(ticket - 1)]);
    case Qt::ToolTipRole:
        return missing ? QStringLiteral("運賃の規則がありません。表示器には 0 として書き込まれます。")
                       : QVariant();
    case Qt::BackgroundRole:
        return missing ? QBrush(QColor(255, 210, 210)) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant FarePreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return QString(QString::number(section + 1) + u' ' + m_names.value(section));
    // The row heading adds the first stop's name in brackets, and drops the brackets when the
    // ticket has no such stop.
    const int firstStop = section < rowCount() ? m_firstStopOfTicket[static_cast<size_t>(section)] : -1;
    return QString(u"整理券 " + QString::number(section + 1)
                   + (firstStop >= 0 ? u"（" + m_names.value(firstStop) + u"）" : QString()));
}
