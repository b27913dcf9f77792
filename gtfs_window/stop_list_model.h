#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <utility>
#include <vector>

// The stops of an imported route as its fare file names them, each with its ticket number and
// the reading the voice will take from readings.csv, blank where the feed gives none; for those,
// once known, why the voice's own reading is doubtful (setDoubts).
class StopListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Position, Ticket, Name, Reading, Doubt, ColumnCount };

    StopListModel(const QByteArray &fareFile, const std::vector<std::pair<QString, QString>> &readings,
                  QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The stops' names in the route's order.
    QStringList names() const;
    // What makes the voice's reading of each name doubtful, in the order of names(), empty where
    // nothing does; shown for the names the feed gives no reading for.
    void setDoubts(const QStringList &doubts);

private:
    struct Row
    {
        QString name;
        int ticket = 0;
        QString reading;
        QString doubt;
    };
    std::vector<Row> m_rows;
};
