#pragma once

#include "announce/mecab_dictionary.h"
#include "announce/place_name_readings.h"
#include "announce/place_name_run.h"
#include "announce/reading_dictionary.h"
#include "announce/reading_trace.h"

#include <QString>

#include <memory>

namespace MeCab {
class Model;
class Tagger;
}

// Turns Japanese text into the katakana a kana-only voice can speak: the user's readings where
// they match (the longest first); numbers, times and Latin letters spelled by rule; elsewhere
// the pronunciation the morphological analyser gives (so the particles は and へ read ワ and
// エ), but for place names it does not know (八橋 ヤバセ, not ハチキョー), read as they are
// in prefecture (a JIS X 0401 code; 0 for anywhere) where that has a place so written. Long vowels are marked as they are pronounced. Punctuation stays, so the voice pauses
// there. No digit or Latin letter reaches the voice. Without the analyser's dictionary only
// kana, numbers, letters and punctuation get through. Safe to use from several threads at once.
class KanaReading
{
public:
    explicit KanaReading(ReadingDictionary dictionary,
                         const MecabDictionary &analyserDictionary = MecabDictionary::installed(),
                         const PlaceNameReadings &places = PlaceNameReadings::builtIn(), int prefecture = 0);
    ~KanaReading();
    KanaReading(const KanaReading &) = delete;
    KanaReading &operator=(const KanaReading &) = delete;

    bool hasAnalyser() const { return m_tagger != nullptr; }
    const ReadingDictionary &dictionary() const { return m_dictionary; }
    // trace, where given, learns where the reading came from and what makes it doubtful.
    QString toKana(const QString &text, ReadingTrace *trace = nullptr) const;

private:
    // The user's entry at position, else one of the readings built in; null for none.
    const ReadingDictionary::Entry *entryAt(const QString &text, qsizetype position, ReadingTrace *trace) const;
    QString ruledKana(const QString &text, ReadingTrace *trace) const;
    // afterCount: text follows a number with its counter.
    QString analysedKana(const QString &text, bool afterCount, ReadingTrace *trace) const;
    // A place run of count words from first on whose towns read it in more ways than one, none in
    // the prefecture.
    bool readElsewhere(const std::vector<AnalysedWord> &words, std::size_t first, std::size_t count) const;
    // The analyser's word is a place the towns read otherwise.
    bool townsDiffer(const AnalysedWord &word) const;

    ReadingDictionary m_dictionary;
    const PlaceNameReadings &m_places;
    int m_prefecture;
    qsizetype m_pronunciationField;
    std::unique_ptr<MeCab::Model> m_model;
    std::unique_ptr<MeCab::Tagger> m_tagger;
};
