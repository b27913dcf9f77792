#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <utility>
#include <vector>

// The stops of an imported route as its fare file names them, each with its ticket number and
// the reading the voice will take from readings.csv, blank where the feed gives none.
class StopListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Position, Ticket, Name, Reading, ColumnCount };

    StopListModel(const QByteArray &fareFile, const std::vector<std::pair<QString, QString>> &readings,
                  QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        QString name;
        int ticket = 0;
        QString reading;
    };
    std::vector<Row> m_rows;
};
