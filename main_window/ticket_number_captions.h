#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// What the numbering style writes above the 60 fare cells.
struct TicketNumberCaptions
{
    // Position 1's caption when the style replaces its number by a word (empty for the plain
    // styles 10 and 11); nothing when position 1 keeps what it has or gets a number.
    std::optional<QString> firstWord;
    int firstFontPointSize = 11;
    // (position, caption) in increasing position.
    std::vector<std::pair<int, QString>> numbers;
};

// style is the index of the chosen numbering style (0..11; anything else writes no number);
// zeroFill writes numbers below 10 with two digits.
TicketNumberCaptions ticketNumberCaptions(int style, bool zeroFill);

// "7" → "７", "07" → "０７".
QString fullWidthNumber(int number, bool zeroFill);
