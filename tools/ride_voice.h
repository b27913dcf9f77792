#pragma once

#include "announce/kana_reading.h"
#include "announce/voice_settings.h"
#include "ride/ride_event.h"

#include <QStringList>

#include <vector>

class EspeakSynthesizer;

// The ride's voice in a recording: what each event says, read as the console's voice reads it
// with the route set, and synthesised offline.
class RideVoice
{
public:
    explicit RideVoice(const QStringList &stopNames);

    bool works() const { return m_synthesizer != nullptr; }
    // Mono samples at EspeakSynthesizer::SampleRate; none for an event that says nothing.
    std::vector<qint16> say(const RideEvent &event) const;

private:
    KanaReading m_reading;
    EspeakSynthesizer *m_synthesizer;
    VoiceSettings m_settings;
};
