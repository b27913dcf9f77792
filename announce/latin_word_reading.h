#pragma once

#include <QString>
#include <QStringView>

// English words that stop and place names take (Station, Park, Hills), read as the Japanese
// loanwords they are: ステーション, not エスティーエーティーアイオーエヌ. Capitals alone are initials
// and stay letters (JR, OHK); so does a word the table lacks.
class LatinWordReading
{
public:
    // The katakana of letters as a word, case aside; empty where they are initials or unknown.
    static QString read(QStringView letters);
};
