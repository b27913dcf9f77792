/*
 * Parses comma-separated text in one forward pass, and formats fields and rows for writing. The
 * parser shares one position and one line number among its methods: readRow chooses the quoted or
 * the plain reader by the character at the position, then requires a comma, a line end or the end
 * of the text after the field. The first error ends the run; its message waits in m_error while
 * false passes up to run, which returns the rows finished so far.
 */
#include "text/csv_format.h"

#include <QCoreApplication>

namespace Csv {
namespace {

bool isBlank(QChar c)
{
    // Counts the ideographic space too, so the writer quotes a field that begins or ends with one.
    return c == u' ' || c == u'\t' || c == u'\u3000';
}

bool isSpaceOrTab(QChar c)
{
    // Narrower than isBlank: an ideographic space before a double quote is field content, so that
    // quote is then an error.
    return c == u' ' || c == u'\t';
}

bool needsQuotes(QStringView field)
{
    // Must come first, since front() and back() need a character.
    if (field.isEmpty())
        return false;
    if (isBlank(field.front()) || isBlank(field.back()))
        return true;
    for (const QChar c : field) {
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    }
    return false;
}

class Parser
{
public:
    Parser(QStringView text, BlanksAroundQuotes blanks)
        : m_text(text)
        , m_blanks(blanks)
    {}

    Parsed run()
    {
        Parsed result;
        while (!atEnd()) {
            if (skipLineEnd())
                continue;
            Row row;
            row.line = m_line;
            if (!readRow(row)) {
                result.error = m_error;
                return result;
            }
            result.rows.push_back(std::move(row));
        }
        return result;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    QChar peek(qsizetype ahead = 0) const
    {
        // Past the end this gives a null character, which matches no separator or quote, so
        // callers can look ahead without a bounds check. Only atEnd tells the end from a null
        // character in the text.
        return m_at + ahead < m_text.size() ? m_text.at(m_at + ahead) : QChar();
    }

    // Consumes LF or CRLF.
    bool skipLineEnd()
    {
        if (peek() == u'\n') {
            ++m_at;
        } else if (peek() == u'\r' && peek(1) == u'\n') {
            m_at += 2;
        } else {
            return false;
        }
        ++m_line;
        return true;
    }

    bool fail(int line, const QString &what)
    {
        // Returns false in every case, so that a reader can report and leave in one statement.
        m_error = QCoreApplication::translate("Csv", "line %1: %2").arg(line).arg(what);
        return false;
    }

    qsizetype spacesAndTabsAhead() const
    {
        qsizetype count = 0;
        while (isSpaceOrTab(peek(count)))
            ++count;
        return count;
    }

    bool readRow(Row &row)
    {
        for (;;) {
            QString field;
            if (m_blanks == BlanksAroundQuotes::Ignored) {
                // Blanks are skipped only when a double quote follows them; in front of a plain
                // field they are part of its value.
                if (const qsizetype blanks = spacesAndTabsAhead(); peek(blanks) == u'"')
                    m_at += blanks;
            }
            const bool quoted = peek() == u'"';
            if (!(quoted ? readQuoted(field) : readPlain(field)))
                return false;
            if (quoted && m_blanks == BlanksAroundQuotes::Ignored)
                m_at += spacesAndTabsAhead();
            row.fields.append(field);
            row.quoted.append(quoted);
            // Tested after a field is stored, so a comma at the end of the text leads to one more,
            // empty field: "a," has two.
            if (atEnd() || skipLineEnd())
                return true;
            if (peek() == u',') {
                ++m_at;
                continue;
            }
            if (peek() == u'\r')
                return fail(m_line, QCoreApplication::translate("Csv", "a carriage return that does not end a line"));
            // Only a quoted field gets here, as in "a"b: a plain one stops at a comma, a line
            // break or the end.
            return fail(m_line, QCoreApplication::translate("Csv", "a character after the closing double quote"));
        }
    }

    bool readPlain(QString &field)
    {
        const qsizetype start = m_at;
        while (!atEnd()) {
            const QChar c = peek();
            if (c == u',' || c == u'\n' || c == u'\r')
                break;
            if (c == u'"')
                return fail(m_line,
                            QCoreApplication::translate("Csv", "a double quote inside a field that is not quoted"));
            ++m_at;
        }
        field = m_text.sliced(start, m_at - start).toString();
        return true;
    }

    bool readQuoted(QString &field)
    {
        // An unclosed quote swallows the rest of the text, so the error names the line where the
        // field opened.
        const int openedOn = m_line;
        ++m_at;
        for (;;) {
            if (atEnd())
                return fail(openedOn, QCoreApplication::translate("Csv", "a quoted field has no closing double quote"));
            const QChar c = peek();
            ++m_at;
            if (c == u'"') {
                // Two double quotes stand for one: the second is stepped over and c is appended
                // once. A single one closes the field.
                if (peek() != u'"')
                    return true;
                ++m_at;
            } else if (c == u'\n') {
                // Line ends inside quotes stay in the field but still count, which keeps later
                // line numbers right. A CRLF counts once, at its LF.
                ++m_line;
            }
            field.append(c);
        }
    }

    QStringView m_text;
    BlanksAroundQuotes m_blanks;
    qsizetype m_at = 0;
    int m_line = 1;
    QString m_error;
};

} // namespace

Parsed parse(QStringView text, BlanksAroundQuotes blanks, LeadingBom bom)
{
    if (bom == LeadingBom::Skipped && text.startsWith(u'\uFEFF'))
        text = text.sliced(1);
    return Parser(text, blanks).run();
}

QString formatField(QStringView field)
{
    if (!needsQuotes(field))
        return field.toString();
    QString quoted = field.toString();
    // Inner quotes are doubled before the outer ones are added: a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString formatRow(const QStringList &fields)
{
    QString row;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += u',';
        row += formatField(fields.at(i));
    }
    row += u'\n';
    return row;
}

} // namespace Csv
