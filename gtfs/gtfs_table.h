#pragma once

#include <QHash>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <vector>

// One CSV file of a feed, read row by row as the device gives it, so a timetable of hundreds of
// megabytes never sits whole in memory. The header names the columns, in whatever order the
// publisher chose. The text is UTF-8 CSV as Csv::parse reads it (blanks around quoted fields
// ignored), after one or two leading byte order marks, and a fault is told as if the file had
// been read whole first: a failed read, then text that is not UTF-8, then the first row that is
// not CSV, then a missing column or the row a reader refused. A row may hold MaxRowCharacters.
class GtfsTable
{
public:
    // How much is read from the device at a time.
    static constexpr qint64 PieceBytes = 1024 * 1024;
    // A longer row is refused: no feed has one, and a double quote that is never closed would
    // otherwise hold the rest of the file in memory.
    static constexpr qsizetype MaxRowCharacters = 1024 * 1024;

    // Reads up to the header. The device is open for reading; when a read fails, its
    // errorString() is the whole message.
    GtfsTable(const QString &fileName, std::unique_ptr<QIODevice> device,
              const QStringList &requiredColumns);

    // -1 when the header lacks it.
    int column(const QString &name) const { return m_columns.value(name, -1); }

    // Moves to the next row; false at the end of the file or once something is wrong.
    bool next();
    // Of the current row, without the blanks publishers leave around values; empty for a
    // missing column or field.
    QStringView view(int column) const;
    QString field(int column) const { return view(column).toString(); }
    // "stop_times.txt line 12", for messages.
    QString where() const;

    // The reader cannot take the current row (or the header): no more rows; finish() says why
    // unless the rest of the file is worse.
    void refuse(const QString &error);
    // Reads what is left. False, and in *error what is wrong with the file first, when anything is.
    bool finish(QString *error);

private:
    // Worse faults come later in the enum and hide the earlier ones.
    enum class Fault { None, Content, NotCsv, NotUtf8, ReadFailed };
    struct Span
    {
        qsizetype start = 0;
        qsizetype size = 0;
        bool unquoted = false; // in m_unquoted, its doubled quotes made single
    };

    void setFault(Fault fault, const QString &error);
    // More text from the device; false at the end of the file or after a failed read.
    bool readPiece();
    // The next row into m_fields, whether anyone takes it or not; false at the end of the file or
    // at text that is not CSV.
    bool readRow();
    bool parseRow();
    bool parseQuoted(Span &span);
    bool parsePlain(Span &span);
    bool skipLineEnd();
    qsizetype spacesAndTabsAhead() const;
    QChar peek(qsizetype ahead = 0) const;
    bool failCsv(int line, const QString &what);
    bool failLongRow();

    QString m_fileName;
    std::unique_ptr<QIODevice> m_device;
    QStringDecoder m_decoder;
    QByteArray m_piece;
    bool m_ended = false;
    bool m_startSeen = false;

    QString m_text;               // decoded and not yet taken apart
    qsizetype m_at = 0;           // where the parser is in m_text
    qsizetype m_rowsEnd = 0;      // m_text up to here holds whole rows; all of it at the end
    qsizetype m_scanned = 0;      // m_text up to here was looked at for row ends
    bool m_inQuotes = false;      // at m_scanned
    int m_line = 1;

    QHash<QString, int> m_columns;
    std::vector<Span> m_fields;
    QString m_unquoted;
    int m_rowLine = 0;

    Fault m_fault = Fault::None;
    QString m_error;
};
