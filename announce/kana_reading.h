#pragma once

#include "announce/reading_dictionary.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace MeCab {
class Model;
class Tagger;
}

// Turns Japanese text into the katakana a kana-only voice can speak: the user's readings where
// they match (the longest first), elsewhere the pronunciation the morphological analyser gives
// (so the particles は and へ read ワ and エ). Punctuation stays, so the voice pauses there;
// words without a known reading keep their writing. Without the analyser's dictionary only
// kana, ASCII and punctuation get through. Safe to use from several threads at once.
class KanaReading
{
public:
    // Spoken: the analyser's pronunciation (高原 コーゲン), which the voice says best; Written:
    // its reading (コウゲン), as kana are written for a reader.
    enum class Form { Spoken, Written };

    // analyserArguments are the analyser's own options; empty takes its installed dictionary.
    explicit KanaReading(ReadingDictionary dictionary, const QByteArray &analyserArguments = {},
                         Form form = Form::Spoken);
    ~KanaReading();
    KanaReading(const KanaReading &) = delete;
    KanaReading &operator=(const KanaReading &) = delete;

    bool hasAnalyser() const { return m_tagger != nullptr; }
    const ReadingDictionary &dictionary() const { return m_dictionary; }
    QString toKana(const QString &text) const;

private:
    QString analysedKana(const QString &text) const;

    ReadingDictionary m_dictionary;
    qsizetype m_kanaField;
    std::unique_ptr<MeCab::Model> m_model;
    std::unique_ptr<MeCab::Tagger> m_tagger;
};
