#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>

// The rows of the pattern table that hold every word of the filter box somewhere among their
// columns, letters of either case alike: "12 北" finds route 12 towards 北部車庫.
class PatternFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setFilterText(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QStringList m_words;
};
