#pragma once

#include "fare/fare_file_format.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QStringList>

#include <utility>
#include <vector>

// The fares an imported route's file gives, read back from its bytes as the panel reads them:
// a row per boarding ticket number, a column per alighting stop. A ticket's row is blank before
// its first stop; a fare the feed has no rule for shows "なし", marked, since the panel shows 0.
class FarePreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // missingFares: stop position (from 0) and ticket number of each fare without a rule.
    FarePreviewModel(const QByteArray &fareFile, int ticketCount,
                     const std::vector<std::pair<int, int>> &missingFares, QObject *parent = nullptr);

    // Text of a fare without a rule, as the table shows it.
    static QString missingText();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<FareFile::Record> m_records;
    QStringList m_names;
    std::vector<int> m_firstStopOfTicket; // by ticket number - 1
    QSet<std::pair<int, int>> m_missing;  // stop, ticket
};
