/*
 * Splits the filter text into words and keeps a source row when each word occurs in at least one
 * of its columns.
 */
#include "gtfs_window/pattern_filter_model.h"

#include <QRegularExpression>

void PatternFilterModel::setFilterText(const QString &text)
{
    // Japanese input leaves ideographic spaces between words as often as plain ones.
    m_words = text.split(QRegularExpression(QStringLiteral("[\\s\\x{3000}]+")), Qt::SkipEmptyParts);
    invalidateFilter();
}

bool PatternFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *model = sourceModel();
    // Without words, as after clearing the box, the loop does not run and the row is kept.
    for (const QString &word : m_words) {
        bool found = false;
        for (int column = 0; column < model->columnCount(sourceParent) && !found; ++column)
            found = model->index(sourceRow, column, sourceParent).data().toString().contains(word, Qt::CaseInsensitive);
        if (!found)
            return false;
    }
    return true;
}
