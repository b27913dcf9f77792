/*
 * Turns a numbering style into captions: styles 0 and 1 number from position 1, styles 2 to 11
 * give position 1 a word or empty text and number from position 2, and other styles yield no
 * numbers.
 */
#include "main_window/ticket_number_captions.h"

#include "main_window/panel_grid.h"

namespace {

QString firstPositionWord(int style)
{
    switch (style) {
    case 2:
    case 3:
        return QStringLiteral("な し");
    case 4:
    case 5:
        return QStringLiteral("無 券");
    case 6:
    case 7:
        return QStringLiteral("券なし");
    case 8:
    case 9:
        return QStringLiteral("券無し");
    default:
        return QString();
    }
}

} // namespace

QString fullWidthNumber(int number, bool zeroFill)
{
    QString text = QString::number(number);
    // Padding comes before the widening below, so the added zero is widened too: 7 becomes 07,
    // while 10 stays.
    if (zeroFill && number < 10 && number >= 0)
        text.prepend(u'0');
    for (QChar &character : text) {
        // The digit 7, U+0037, becomes U+FF17; a minus sign is left as it is.
        if (character.isDigit())
            character = QChar(character.unicode() - u'0' + 0xFF10);
    }
    return text;
}

TicketNumberCaptions ticketNumberCaptions(int style, bool zeroFill)
{
    TicketNumberCaptions captions;
    if (style >= 2) {
        captions.firstWord = firstPositionWord(style);
        captions.firstFontPointSize = 10;
    }

    int firstPosition = 1;
    int offset = 0;
    if (style == 0) {
        offset = 0;
    } else if (style == 1) {
        offset = -1;
    } else if (style >= 2 && style <= 11) {
        firstPosition = 2;
        // Even styles give position 2 the number 1 and position 60 the number 59; odd styles
        // number each position as itself.
        offset = style % 2 == 0 ? -1 : 0;
    } else {
        return captions;
    }
    for (int position = firstPosition; position <= PanelGrid::Positions; ++position)
        captions.numbers.emplace_back(position, fullWidthNumber(position + offset, zeroFill));
    return captions;
}
