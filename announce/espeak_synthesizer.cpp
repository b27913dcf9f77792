/*
 * Runs espeak-ng synchronously: synthesize passes it the text, and the library calls collect with
 * blocks of samples until the text ends or is cancelled. Set-up happens once, on the first request
 * for the instance.
 */
#include "announce/espeak_synthesizer.h"

#include <espeak-ng/speak_lib.h>

namespace {

struct Utterance
{
    // Both point at what synthesize's caller and stack hold, which lasts because espeak_Synth
    // returns only when the callbacks are over.
    std::vector<qint16> *samples;
    const std::atomic_bool *cancelled;
};

int collect(short *samples, int count, espeak_EVENT *events)
{
    const auto *utterance = static_cast<const Utterance *>(events->user_data);
    if (samples && count > 0)
        utterance->samples->insert(utterance->samples->end(), samples, samples + count);
    // A return of 1 tells espeak-ng to stop; the samples collected so far stay.
    return utterance->cancelled->load() ? 1 : 0;
}

bool setUp()
{
    // Returns the sample rate, or an error value that fails the same comparison. Another rate
    // would play at the wrong speed. The option keeps missing data from ending the process.
    if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT)
        != EspeakSynthesizer::SampleRate)
        return false;
    espeak_SetSynthCallback(collect);
    return espeak_SetVoiceByName("ja") == EE_OK;
}

} // namespace

EspeakSynthesizer *EspeakSynthesizer::instance()
{
    static EspeakSynthesizer synthesizer;
    static const bool ready = setUp();
    return ready ? &synthesizer : nullptr;
}

std::vector<qint16> EspeakSynthesizer::synthesize(const QString &kana, const VoiceSettings &voice,
                                                  const std::atomic_bool &cancelled)
{
    std::vector<qint16> samples;
    const QByteArray utf8 = kana.toUtf8();
    const std::lock_guard lock(m_mutex);
    // Checked under the lock, so a text cancelled while it waited for another is never
    // synthesized.
    if (utf8.isEmpty() || cancelled)
        return samples;
    espeak_SetParameter(espeakRATE, voice.rate, 0);
    espeak_SetParameter(espeakPITCH, voice.pitch, 0);
    espeak_SetParameter(espeakVOLUME, voice.volume, 0);
    Utterance utterance{&samples, &cancelled};
    // The size counts the closing zero byte as well.
    espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8, nullptr, &utterance);
    return samples;
}
