/*
 * Turns a CSV stream into rows piece by piece: readPiece() decodes text and marks where whole rows
 * end, readRow() has parseRow() cut the next one into spans, and view() reads through those spans.
 * The constructor takes the first row as column names, next() steps through the others, and
 * finish() comes last to tell whether the file was good. Faults are ranked, so reading goes on
 * after a lesser one to see whether a worse one follows.
 */
#include "gtfs/gtfs_table.h"

#include <QCoreApplication>

GtfsTable::GtfsTable(const QString &fileName, std::unique_ptr<QIODevice> device,
                     const QStringList &requiredColumns)
    : m_fileName(fileName)
    , m_device(std::move(device))
    , m_decoder(QStringDecoder::Utf8)
{
    // An empty file leaves m_columns empty and so fails on the first required name. A name that
    // stands twice in the header keeps its last position.
    if (readRow()) {
        for (size_t i = 0; i < m_fields.size(); ++i)
            m_columns.insert(view(static_cast<int>(i)).toString(), static_cast<int>(i));
    }
    for (const QString &name : requiredColumns) {
        if (!m_columns.contains(name)) {
            setFault(Fault::Content, QCoreApplication::translate("GtfsFeed", "%1 has no column %2").arg(m_fileName, name));
            return;
        }
    }
}

bool GtfsTable::next()
{
    return m_fault == Fault::None && readRow();
}

// The view points into m_text or m_unquoted, so it holds only until the next row is read. Blanks
// inside the quotes of a field are trimmed too.
QStringView GtfsTable::view(int column) const
{
    if (column < 0 || static_cast<size_t>(column) >= m_fields.size())
        return {};
    const Span &span = m_fields[static_cast<size_t>(column)];
    return QStringView(span.unquoted ? m_unquoted : m_text).sliced(span.start, span.size).trimmed();
}

QString GtfsTable::where() const
{
    return QCoreApplication::translate("GtfsFeed", "%1 line %2").arg(m_fileName).arg(m_rowLine);
}

void GtfsTable::refuse(const QString &error)
{
    setFault(Fault::Content, error);
}

bool GtfsTable::finish(QString *error)
{
    // A Content fault stops next() but not this loop, since a later row that is not CSV outranks
    // it.
    while (m_fault < Fault::NotCsv && readRow()) {
    }
    // What is left can still hold a byte that is not UTF-8, or fail to be read.
    while (m_fault < Fault::ReadFailed && !m_ended)
        readPiece();
    if (m_fault == Fault::None)
        return true;
    *error = m_error;
    return false;
}

void GtfsTable::setFault(Fault fault, const QString &error)
{
    // An equal rank is dropped too, so the first fault of a kind is the one told.
    if (fault <= m_fault)
        return;
    m_fault = fault;
    m_error = error;
}

bool GtfsTable::readPiece()
{
    // The positions are offsets into m_text, so they move back with the cut; the spans of the
    // previous row are void from here on.
    m_text.remove(0, m_at);
    m_rowsEnd -= m_at;
    m_scanned -= m_at;
    m_at = 0;
    m_piece.resize(PieceBytes);
    const qint64 count = m_device->read(m_piece.data(), PieceBytes);
    if (count < 0) {
        setFault(Fault::ReadFailed, m_device->errorString());
        return false;
    }
    if (count == 0) {
        m_ended = true;
        // The last row may lack a line end, so all the text left now counts as whole rows. True
        // makes readRow() look again.
        m_rowsEnd = m_text.size();
        return true;
    }
    if (m_fault >= Fault::NotUtf8)
        return true;
    const QByteArrayView bytes(m_piece.constData(), count);
    const qsizetype kept = m_text.size();
    // The space asked for is an upper bound, cut back below. The decoder holds a character split
    // between two pieces until its other bytes come.
    m_text.resize(kept + m_decoder.requiredSpace(count));
    const QChar *end = m_decoder.appendToBuffer(m_text.data() + kept, bytes);
    m_text.resize(end - m_text.constData());
    if (m_decoder.hasError()) {
        setFault(Fault::NotUtf8, QCoreApplication::translate("GtfsFeed", "%1: not valid UTF-8").arg(m_fileName));
        return false;
    }
    if (m_fault >= Fault::NotCsv) {
        m_text.clear();
        m_rowsEnd = m_scanned = 0;
        return true;
    }
    // A second byte order mark, after the one the decoder took, is skipped as well.
    if (!m_startSeen && !m_text.isEmpty()) {
        m_startSeen = true;
        if (m_text.front() == u'\uFEFF')
            m_text.remove(0, 1);
    }
    // A line end outside quotes ends a row, in text that is CSV up to there; the parser finds a
    // fault before it should there be one.
    const QChar *text = m_text.constData();
    // A doubled quote flips m_inQuotes twice and so changes nothing. In a,"x\ny"\n the line end at
    // 4 is inside quotes and passed over; the one at 7 sets m_rowsEnd to 8.
    for (const qsizetype size = m_text.size(); m_scanned < size; ++m_scanned) {
        const QChar c = text[m_scanned];
        if (c == u'"')
            m_inQuotes = !m_inQuotes;
        else if (c == u'\n' && !m_inQuotes)
            m_rowsEnd = m_scanned + 1;
    }
    if (m_rowsEnd > 0 || m_text.size() <= MaxRowCharacters)
        return true;
    // The row is too long already: taken apart as if the file ended here, it says what is wrong
    // with it first.
    m_rowsEnd = m_text.size();
    while (m_at < m_rowsEnd && (skipLineEnd() || parseRow())) {
    }
    return failLongRow();
}

bool GtfsTable::readRow()
{
    // Empty lines are counted but are not rows. One piece may not complete a row, so pieces are
    // read until one does, the file ends or a fault comes up.
    for (;;) {
        while (m_at < m_rowsEnd && skipLineEnd()) {
        }
        if (m_at < m_rowsEnd)
            return parseRow();
        if (m_ended || !readPiece())
            return false;
    }
}

bool GtfsTable::parseRow()
{
    m_fields.clear();
    m_unquoted.clear();
    m_rowLine = m_line;
    const qsizetype rowStart = m_at;
    for (;;) {
        if (const qsizetype blanks = spacesAndTabsAhead(); peek(blanks) == u'"')
            m_at += blanks;
        Span span;
        const bool quoted = peek() == u'"';
        if (!(quoted ? parseQuoted(span) : parsePlain(span)))
            return false;
        // readPiece() checks the length only while m_text holds no row end; a whole row that is
        // too long is caught here.
        if (m_at - rowStart > MaxRowCharacters)
            return failLongRow();
        if (quoted)
            m_at += spacesAndTabsAhead();
        m_fields.push_back(span);
        if (m_at >= m_rowsEnd || skipLineEnd())
            return true;
        if (peek() == u',') {
            // A field follows each comma, so a row that ends in one has an empty last field: "a,"
            // gives two.
            ++m_at;
            continue;
        }
        if (peek() == u'\r')
            return failCsv(m_line, QCoreApplication::translate("GtfsFeed", "a carriage return that does not end a line"));
        return failCsv(m_line, QCoreApplication::translate("GtfsFeed", "a character after the closing double quote"));
    }
}

bool GtfsTable::parseQuoted(Span &span)
{
    const int openedOn = m_line;
    ++m_at;
    const qsizetype start = m_at;
    bool unquoted = false; // a doubled quote was met: the field goes on in m_unquoted
    const qsizetype unquotedStart = m_unquoted.size();
    for (;;) {
        if (m_at >= m_rowsEnd && !m_ended)
            return failLongRow(); // the end of what was read, not of the file
        if (m_at >= m_rowsEnd)
            return failCsv(openedOn, QCoreApplication::translate("GtfsFeed", "a quoted field has no closing double quote"));
        const QChar c = m_text.at(m_at);
        ++m_at;
        if (c == u'"') {
            if (peek() != u'"') {
                span = unquoted ? Span{unquotedStart, m_unquoted.size() - unquotedStart, true}
                                : Span{start, m_at - 1 - start, false};
                return true;
            }
            // Only the first doubled quote copies the text before it; each one then adds a single
            // quote below. For "a""b" that makes a, a quote and b, a span of 3 characters in
            // m_unquoted.
            if (!unquoted)
                m_unquoted.append(QStringView(m_text).sliced(start, m_at - 1 - start));
            unquoted = true;
            ++m_at;
        } else if (c == u'\n') {
            ++m_line;
        }
        if (unquoted)
            m_unquoted.append(c);
    }
}

bool GtfsTable::parsePlain(Span &span)
{
    span.start = m_at;
    const QChar *text = m_text.constData();
    while (m_at < m_rowsEnd) {
        const QChar c = text[m_at];
        if (c == u',' || c == u'\n' || c == u'\r')
            break;
        if (c == u'"')
            return failCsv(m_line, QCoreApplication::translate("GtfsFeed", "a double quote inside a field that is not quoted"));
        ++m_at;
    }
    span.size = m_at - span.start;
    return true;
}

bool GtfsTable::skipLineEnd()
{
    if (peek() == u'\n')
        ++m_at;
    else if (peek() == u'\r' && peek(1) == u'\n')
        m_at += 2;
    else
        return false;
    ++m_line;
    return true;
}

qsizetype GtfsTable::spacesAndTabsAhead() const
{
    qsizetype count = 0;
    while (peek(count) == u' ' || peek(count) == u'\t')
        ++count;
    return count;
}

QChar GtfsTable::peek(qsizetype ahead) const
{
    // Past m_rowsEnd a null character comes back, which is no quote, comma, blank or line end, so
    // callers need no bounds check.
    return m_at + ahead < m_rowsEnd ? m_text.at(m_at + ahead) : QChar();
}

bool GtfsTable::failCsv(int line, const QString &what)
{
    setFault(Fault::NotCsv, QCoreApplication::translate("GtfsFeed", "%1: line %2: %3").arg(m_fileName).arg(line).arg(what));
    return false;
}

bool GtfsTable::failLongRow()
{
    return failCsv(m_rowLine,
                   QCoreApplication::translate("GtfsFeed", "a row longer than %1 characters").arg(MaxRowCharacters));
}
