#pragma once

#include "announce/voice_settings.h"

#include <QString>

#include <atomic>
#include <mutex>
#include <vector>

// The process's one espeak-ng with its Japanese voice, and its English one for the English
// after the Japanese. The library keeps its state in globals, so every synthesis goes through
// here, one at a time.
class EspeakSynthesizer
{
public:
    static constexpr int SampleRate = 22050; // mono, 16-bit

    // Null when espeak-ng or its Japanese voice cannot be set up; then it stays null.
    static EspeakSynthesizer *instance();

    // The voice reads katakana, ASCII and punctuation. Stops early, with what it has made,
    // once cancelled is set.
    std::vector<qint16> synthesize(const QString &kana, const VoiceSettings &voice,
                                   const std::atomic_bool &cancelled);
    // English text in the English voice, which reads macrons as plain vowels (Tōkyō as Tokyo).
    // Nothing when the English voice cannot be set up.
    std::vector<qint16> synthesizeEnglish(const QString &english, const VoiceSettings &voice,
                                          const std::atomic_bool &cancelled);
    // The kana, then after a pause the English, as one utterance; no pause without English.
    std::vector<qint16> synthesizeWithEnglish(const QString &kana, const QString &english,
                                              const VoiceSettings &voice, const std::atomic_bool &cancelled);

    static constexpr int PauseBeforeEnglishMs = 600;

private:
    enum class Language { Japanese, English };

    EspeakSynthesizer() = default;
    std::vector<qint16> synthesizeIn(Language language, const QString &text, const VoiceSettings &voice,
                                     const std::atomic_bool &cancelled);

    std::mutex m_mutex;
    Language m_language = Language::Japanese;
};
