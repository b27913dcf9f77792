#pragma once

#include "announce/voice_settings.h"

#include <QString>

#include <atomic>
#include <mutex>
#include <vector>

// The process's one espeak-ng with its Japanese voice. The library keeps its state in
// globals, so every synthesis goes through here, one at a time.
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

private:
    EspeakSynthesizer() = default;

    std::mutex m_mutex;
};
