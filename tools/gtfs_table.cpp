/*
 * Turns the bytes of one CSV file into rows whose fields are looked up by column number. parse()
 * decodes, splits, takes the header off and checks the required columns; column() then gives the
 * number that field() expects.
 */
#include "tools/gtfs_table.h"

#include <QStringDecoder>

std::optional<GtfsTable> GtfsTable::parse(const QString &fileName, QByteArrayView bytes,
                                          const QStringList &requiredColumns, QString *error)
{
    // Keeps a byte order mark in the text, where Csv::parse is told to skip it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        *error = fileName + u": not valid UTF-8";
        return std::nullopt;
    }
    Csv::Parsed parsed
        = Csv::parse(text, Csv::BlanksAroundQuotes::Ignored, Csv::LeadingBom::Skipped);
    if (!parsed.error.isEmpty()) {
        *error = fileName + u": " + parsed.error;
        return std::nullopt;
    }
    GtfsTable table;
    table.m_fileName = fileName;
    // A file with no rows has no header either, so it fails below if any column is required.
    if (!parsed.rows.empty()) {
        const QStringList &header = parsed.rows.front().fields;
        for (int i = 0; i < header.size(); ++i)
            table.m_columns.insert(header.at(i).trimmed(), i);
        // Row 0 is now the first data row; where() still reports file lines because each row
        // carries its own.
        parsed.rows.erase(parsed.rows.begin());
    }
    for (const QString &name : requiredColumns) {
        if (!table.m_columns.contains(name)) {
            *error = fileName + u" has no column " + name;
            return std::nullopt;
        }
    }
    table.m_rows = std::move(parsed.rows);
    return table;
}

QString GtfsTable::field(qsizetype row, int column) const
{
    const QStringList &fields = m_rows[static_cast<size_t>(row)].fields;
    // Rows may be shorter than the header.
    if (column < 0 || column >= fields.size())
        return {};
    return fields.at(column).trimmed();
}

QString GtfsTable::where(qsizetype row) const
{
    return m_fileName + u" line " + QString::number(m_rows[static_cast<size_t>(row)].line);
}
