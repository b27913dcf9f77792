/*
 * Splits a text with fields in braces into a list of pieces, which can then be filled in any
 * number of times. parse walks the text character by character, gathers plain characters into a
 * literal and closes that literal when a field begins. expand joins the pieces in order and relies
 * on parse having checked the names and widths.
 */
#include "resource_library/ticket_template.h"

#include <array>
#include <utility>

namespace {

constexpr int MaxWidth = 10;

// The sign counts towards the width: -7 at width 3 gives -07. A longer number is not cut, so 1234
// at width 3 stays 1234. The 64-bit parameter lets the lowest 32-bit number be negated without
// overflow.
QString padded(qint64 number, int width)
{
    const QString digits = QString::number(number < 0 ? -number : number);
    const QString sign = number < 0 ? QStringLiteral("-") : QString();
    return sign + digits.rightJustified(qMax(width - static_cast<int>(sign.size()), 0), u'0');
}

// Shifts 7 to U+FF17, for example, and the minus sign to U+FF0D.
QString fullWidth(const QString &text)
{
    QString wide;
    for (const QChar c : text)
        wide += (c >= u'0' && c <= u'9') ? QChar(0xFF10 + (c.unicode() - u'0'))
                : c == u'-'              ? QChar(0xFF0D)
                                         : c;
    return wide;
}

} // namespace

std::optional<TicketTemplate> TicketTemplate::parse(const QString &text, QString *error)
{
    static const std::array<std::pair<QStringView, Field>, 8> Names{{
        {u"stop_name", Field::StopName}, {u"date", Field::Date}, {u"time", Field::Time},
        {u"route", Field::Route}, {u"ticket", Field::Ticket}, {u"ticket_wide", Field::TicketWide},
        {u"stop", Field::Stop}, {u"company", Field::Company},
    }};
    TicketTemplate parsed;
    QString literal;
    // Runs before each field and once at the end, so plain text keeps its place between the
    // fields.
    auto flush = [&] {
        if (!literal.isEmpty())
            parsed.m_pieces.push_back({Field::Literal, std::exchange(literal, {}), 0});
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool doubled = i + 1 < text.size() && text.at(i + 1) == c;
        if (c == u'}') {
            if (!doubled) {
                *error = QStringLiteral("a \"}\" without its \"{\" (write \"}}\" for the brace itself)");
                return std::nullopt;
            }
            literal += c;
            ++i;
            continue;
        }
        if (c != u'{') {
            literal += c;
            continue;
        }
        // In "{{{ticket}}}" the first two braces give a literal one, the third opens the field,
        // and the last two give the closing literal.
        if (doubled) {
            literal += c;
            ++i;
            continue;
        }
        const qsizetype end = text.indexOf(u'}', i + 1);
        if (end < 0) {
            *error = QStringLiteral("a \"{\" that is never closed");
            return std::nullopt;
        }
        // For "{ticket:3}" at i = 0, end is 9 and inside is the 8 characters "ticket:3", with the
        // colon at 6.
        const QStringView inside = QStringView(text).sliced(i + 1, end - i - 1);
        const qsizetype colon = inside.indexOf(u':');
        const QStringView name = colon < 0 ? inside : inside.first(colon);
        Piece piece;
        for (const auto &[known, field] : Names) {
            if (name == known)
                piece.field = field;
        }
        // No entry of the table maps to Literal, so finding the default still there means no name
        // matched, as for "{}".
        if (piece.field == Field::Literal) {
            *error = u"unknown field \"{" + inside.toString() + u"}\"";
            return std::nullopt;
        }
        if (colon >= 0) {
            const bool numeric = piece.field == Field::Route || piece.field == Field::Ticket
                || piece.field == Field::TicketWide || piece.field == Field::Stop;
            bool ok = false;
            // An empty width, as in "{stop:}", leaves ok false and is refused below.
            piece.width = inside.sliced(colon + 1).toInt(&ok);
            if (!numeric || !ok || piece.width < 1 || piece.width > MaxWidth) {
                *error = u"\"{" + inside.toString() + u"}\": only route, ticket, ticket_wide and stop"
                    + u" take a width, from 1 to " + QString::number(MaxWidth);
                return std::nullopt;
            }
        }
        flush();
        parsed.m_pieces.push_back(piece);
        // The loop's own increment then steps past the closing brace.
        i = end;
    }
    flush();
    return parsed;
}

std::optional<QString> TicketTemplate::expand(const TicketFields &fields, qsizetype mostChars) const
{
    QString text;
    for (const Piece &piece : m_pieces) {
        QString number;
        QStringView part;
        switch (piece.field) {
        case Field::Literal: part = piece.literal; break;
        case Field::StopName: part = fields.stopName; break;
        case Field::Date: part = fields.date; break;
        case Field::Time: part = fields.time; break;
        // number owns the digits that part only views, so it has to live until the append below.
        case Field::Route: part = number = padded(fields.route, piece.width); break;
        case Field::Ticket: part = number = padded(fields.ticket, piece.width); break;
        case Field::TicketWide: part = number = fullWidth(padded(fields.ticket, piece.width)); break;
        case Field::Stop: part = number = padded(fields.stop, piece.width); break;
        case Field::Company: part = fields.company; break;
        }
        // Checked before the append, so text never outgrows the limit: with mostChars 10 and 8
        // characters so far, 2 more fit and 3 do not.
        if (part.size() > mostChars - text.size())
            return std::nullopt;
        text += part;
    }
    return text;
}
