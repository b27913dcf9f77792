#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// What comes before the morphological analyser: numbers with their counters, times and Latin
// letters are spelled in katakana here, by rule; the rest is left for the analyser.
class ReadingFrontEnd
{
public:
    struct Piece
    {
        QString text;
        bool spelled; // katakana for the voice as it stands; else text for the analyser
    };

    // text in normalization form KC (full-width digits and letters as ASCII).
    static std::vector<Piece> pieces(QStringView text);
};
