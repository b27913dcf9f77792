#pragma once

#include "text/csv_format.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One CSV file of a feed: the header names its columns, in whatever order the publisher chose.
class GtfsTable
{
public:
    // No table, and in *error why, when the bytes are not UTF-8 CSV or a required column is
    // missing.
    static std::optional<GtfsTable> parse(const QString &fileName, QByteArrayView bytes,
                                          const QStringList &requiredColumns, QString *error);

    // -1 when the header lacks it.
    int column(const QString &name) const { return m_columns.value(name, -1); }
    qsizetype rowCount() const { return static_cast<qsizetype>(m_rows.size()); }
    // Without the blanks publishers leave around values; empty for a missing column or field.
    QString field(qsizetype row, int column) const;
    // "stop_times.txt line 12", for messages.
    QString where(qsizetype row) const;

private:
    QString m_fileName;
    QHash<QString, int> m_columns;
    std::vector<Csv::Row> m_rows; // the header left out
};
