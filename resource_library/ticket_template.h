#pragma once

#include "resource_library/ticket_fields.h"

#include <QString>

#include <optional>
#include <vector>

// A text with fields in braces: "{stop_name}", "{date}", "{time}", "{route}", "{ticket}",
// "{ticket_wide}" (full-width digits), "{stop}", "{company}"; the numbers take a width to be
// zero-padded to ("{ticket:3}" gives 007). "{{" and "}}" are braces of the text itself.
class TicketTemplate
{
public:
    // No template, and in *error what is wrong, when the text names an unknown field or leaves
    // a brace open.
    static std::optional<TicketTemplate> parse(const QString &text, QString *error);

    // The text with the fields filled in, or none when it would come to more than mostChars
    // characters: a field repeated many times must not ask for more memory than that.
    std::optional<QString> expand(const TicketFields &fields, qsizetype mostChars) const;

private:
    enum class Field { Literal, StopName, Date, Time, Route, Ticket, TicketWide, Stop, Company };

    struct Piece
    {
        Field field = Field::Literal;
        QString literal;
        int width = 0;  // zero-padding of a number; 0 for none
    };

    std::vector<Piece> m_pieces;
};
