/*
 * Turns what a ride event says into samples: the Japanese parts are joined and read into kana, and
 * one synthesizer call takes that kana with the English.
 */
#include "tools/ride_voice.h"

#include "announce/espeak_synthesizer.h"
#include "announce/region_finder.h"

#include <atomic>

// m_reading must stay declared before m_synthesizer, whose initialiser asks it for the analyser.
// Without one the pointer is null and say returns no samples.
RideVoice::RideVoice(const QStringList &stopNames)
    : m_reading(ReadingDictionary(), MecabDictionary::installed(), PlaceNameReadings::builtIn(),
        RegionFinder(PlaceNameReadings::builtIn()).prefectureOf(stopNames))
    , m_synthesizer(m_reading.hasAnalyser() ? EspeakSynthesizer::instance() : nullptr)
    , m_settings(VoiceSettings::load(VoiceSettings::defaultPath()))
{
}

std::vector<qint16> RideVoice::say(const RideEvent &event) const
{
    if (!m_synthesizer || (event.japanese.isEmpty() && event.english.isEmpty()))
        return {};
    const std::atomic_bool never = false;
    return m_synthesizer->synthesizeWithEnglish(
        m_reading.toKana(event.japanese.join(u'、')), event.english, m_settings, never);
}
