/*
 * Wraps espeak-ng's global state in one object that turns text into samples in memory. instance()
 * sets the library up once; after that each synthesis goes through synthesizeIn(), which holds the
 * mutex while it picks the voice, sets the parameters and runs the library. The library hands its
 * samples to collect(), which appends them to the caller's vector and reports a cancellation back.
 */
#include "announce/espeak_synthesizer.h"

#include <espeak-ng/speak_lib.h>

namespace {

constexpr char JapaneseVoice[] = "ja";
// American English, as Japan's transport mostly announces it.
constexpr char EnglishVoice[] = "en-us";

struct Utterance
{
    std::vector<qint16> *samples;
    const std::atomic_bool *cancelled;
};

int collect(short *samples, int count, espeak_EVENT *events)
{
    const auto *utterance = static_cast<const Utterance *>(events->user_data);
    if (samples && count > 0)
        utterance->samples->insert(utterance->samples->end(), samples, samples + count);
    // Checked after the samples are stored, so a cancelled utterance keeps this block; 1 tells
    // espeak-ng to stop, 0 to go on.
    return utterance->cancelled->load() ? 1 : 0;
}

bool setUp()
{
    // The call returns the sample rate, or a negative value on failure, so one comparison catches
    // both a failed start and an unexpected rate. Without espeakINITIALIZE_DONT_EXIT, missing
    // voice data would end the whole process.
    if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT)
        != EspeakSynthesizer::SampleRate)
        return false;
    espeak_SetSynthCallback(collect);
    return espeak_SetVoiceByName(JapaneseVoice) == EE_OK;
}

} // namespace

EspeakSynthesizer *EspeakSynthesizer::instance()
{
    static EspeakSynthesizer synthesizer;
    // A static local is initialised once even when several threads arrive together, and a failed
    // setup is not tried again.
    static const bool ready = setUp();
    return ready ? &synthesizer : nullptr;
}

std::vector<qint16> EspeakSynthesizer::synthesize(const QString &kana, const VoiceSettings &voice,
                                                  const std::atomic_bool &cancelled)
{
    return synthesizeIn(Language::Japanese, kana, voice, cancelled);
}

std::vector<qint16> EspeakSynthesizer::synthesizeEnglish(const QString &english, const VoiceSettings &voice,
                                                         const std::atomic_bool &cancelled)
{
    return synthesizeIn(Language::English, english, voice, cancelled);
}

std::vector<qint16> EspeakSynthesizer::synthesizeWithEnglish(const QString &kana, const QString &english,
                                                             const VoiceSettings &voice,
                                                             const std::atomic_bool &cancelled)
{
    std::vector<qint16> samples = synthesize(kana, voice, cancelled);
    if (english.trimmed().isEmpty())
        return samples;
    const std::vector<qint16> spoken = synthesizeEnglish(english, voice, cancelled);
    if (spoken.empty())
        return samples;
    // 22050 * 600 / 1000 gives 13230 zero samples. Without any Japanese samples the English starts
    // at once.
    if (!samples.empty())
        samples.resize(samples.size() + size_t(SampleRate * PauseBeforeEnglishMs / 1000), 0);
    samples.insert(samples.end(), spoken.begin(), spoken.end());
    return samples;
}

std::vector<qint16> EspeakSynthesizer::synthesizeIn(Language language, const QString &text,
                                                    const VoiceSettings &voice, const std::atomic_bool &cancelled)
{
    std::vector<qint16> samples;
    const QByteArray utf8 = text.toUtf8();
    const std::lock_guard lock(m_mutex);
    // Checked under the lock, because the utterance may have been cancelled while it waited for
    // another one.
    if (utf8.isEmpty() || cancelled)
        return samples;
    if (language != m_language) {
        // The Japanese voice was set up at the start, so going back to it cannot fail.
        if (espeak_SetVoiceByName(language == Language::English ? EnglishVoice : JapaneseVoice) != EE_OK)
            return samples;
        // Updated only after the switch succeeded, so a failed one is tried again next time.
        m_language = language;
    }
    espeak_SetParameter(espeakRATE, voice.rate, 0);
    espeak_SetParameter(espeakPITCH, voice.pitch, 0);
    espeak_SetParameter(espeakVOLUME, voice.volume, 0);
    Utterance utterance{&samples, &cancelled};
    // The size counts the terminating zero byte. Synchronous output means the call returns only
    // when synthesis is over, so utterance and samples can live on the stack.
    espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8, nullptr, &utterance);
    return samples;
}
