#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Comma-separated values as RFC 4180 has them, with LF accepted beside CRLF as a line end.
// The reader refuses what the RFC does not allow (a stray double quote, a bare CR) rather than
// guessing what a hand-edited file meant.
namespace Csv {

struct Row
{
    QStringList fields;
    QList<bool> quoted; // one per field: it was enclosed in double quotes
    int line = 0; // 1-based line on which the row starts; quoted line ends make rows span lines
};

struct Parsed
{
    std::vector<Row> rows;
    QString error; // "line N: ..." when the text is not valid; the rows are then incomplete
};

// Spaces and tabs between a comma or a line end and a double quote: the RFC has none, while
// files written by hand often line their quoted fields up with them.
enum class BlanksAroundQuotes { Refused, Ignored };

// Many writers of UTF-8 files begin them with a byte order mark (U+FEFF once decoded); where it
// is kept, it belongs to the first field.
enum class LeadingBom { Kept, Skipped };

// Completely empty lines are skipped; a final line end is optional.
Parsed parse(QStringView text, BlanksAroundQuotes blanks = BlanksAroundQuotes::Refused,
             LeadingBom bom = LeadingBom::Kept);

// Quotes the field when a reader could split it or a spreadsheet could trim it.
QString formatField(QStringView field);
// The fields joined by commas, ended by LF.
QString formatRow(const QStringList &fields);

} // namespace Csv
