#pragma once

#include "announce/place_name_readings.h"

#include <QString>
#include <QStringList>

#include <vector>

// A word as the morphological analyser gives it: its surface, its comma-separated features (part
// of speech first, the readings further on) and whether a blank stood before it.
struct AnalysedWord
{
    QString surface;
    QStringList features;
    bool blankBefore = false;

    bool is(QStringView partOfSpeech) const { return !features.isEmpty() && features.at(0) == partOfSpeech; }
};

// A run of analysed words that is written as a place name, and the reading it is given.
struct PlaceRun
{
    // The kana as the voice says them (long vowels marked: コーエン) or as a reader writes them
    // (コウエン, as the postal data spells them); the analyser's feature at readingField holds
    // the same form.
    enum class Form { Heard, Written };

    std::size_t words = 0; // none: no place starts here
    QString kana;
};

// The longest run of words from first on written as a place in places, and its reading: the
// analyser's where the towns back it or differ from it only in voicing, else the reading of the
// towns of prefecture (a JIS X 0401 code, 0 for anywhere), else the commonest where enough towns
// agree. A common noun alone (牧場, 地主) is read as the word it is, but where prefecture has a
// town so written; a run never starts with a suffix.
PlaceRun placeRunAt(const std::vector<AnalysedWord> &words, std::size_t first, const PlaceNameReadings &places,
                    qsizetype readingField, int prefecture, PlaceRun::Form form);
