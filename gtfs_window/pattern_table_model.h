#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

struct LoadedFeed;

// The stop patterns of a feed as the import window lists them, one row each: route short and
// long name, direction, headsign, number of stops and one trip that runs it.
class PatternTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { ShortName, LongName, Direction, Headsign, StopCount, Trip, ColumnCount };

    // The feed outlives the model.
    explicit PatternTableModel(const LoadedFeed &feed, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // The stop count as a number, so the column sorts by it.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        QStringList texts; // one per column
        int stopCount = 0;
    };
    std::vector<Row> m_rows;
};
