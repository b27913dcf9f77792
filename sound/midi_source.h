#pragma once

#include "sound/pcm_source.h"

#include <memory>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

// A MIDI file rendered in stereo by FluidSynth with the General MIDI sound font as it is read.
// The font's samples load only for the instruments the tune uses.
class MidiSource : public PcmSource
{
public:
    static std::unique_ptr<MidiSource> open(const QString &path, int sampleRate);
    MidiSource(QString path, int sampleRate);
    ~MidiSource() override;
    MidiSource(const MidiSource &) = delete;
    MidiSource &operator=(const MidiSource &) = delete;

    int sampleRate() const override { return m_sampleRate; }
    int channels() const override { return 2; }
    int read(qint16 *frames, int count) override;
    bool rewind() override;

private:
    bool start();

    QString m_path;
    int m_sampleRate;
    _fluid_hashtable_t *m_settings = nullptr;
    _fluid_synth_t *m_synth = nullptr;
    _fluid_player_t *m_player = nullptr;
};
