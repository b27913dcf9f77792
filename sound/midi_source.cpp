/*
 * Renders a MIDI file to stereo samples with a FluidSynth synthesizer and player owned by each
 * source. open builds the object and runs start, which must succeed before read may be called, and
 * returns null otherwise. Both start and a later replay go through rewind, which sets up the
 * player.
 */
#include "sound/midi_source.h"

#include <QFile>

#include <fluidsynth.h>

namespace {

constexpr const char *SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

} // namespace

std::unique_ptr<MidiSource> MidiSource::open(const QString &path, int sampleRate)
{
    auto source = std::make_unique<MidiSource>(path, sampleRate);
    return source->start() ? std::move(source) : nullptr;
}

MidiSource::MidiSource(QString path, int sampleRate)
    : m_path(std::move(path))
    , m_sampleRate(sampleRate)
{
}

MidiSource::~MidiSource()
{
    // Taken down in reverse order of creation, as the player uses the synth and the synth its
    // settings. The null checks cover a start that failed partway.
    if (m_player)
        delete_fluid_player(m_player);
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
}

bool MidiSource::start()
{
    m_settings = new_fluid_settings();
    if (!m_settings)
        return false;
    fluid_settings_setnum(m_settings, "synth.sample-rate", m_sampleRate);
    // FluidSynth's own gain of 0.2 leaves a single note near silence beside WAV and MP3 sounds.
    fluid_settings_setnum(m_settings, "synth.gain", 1.0);
    // The whole font is 140 MB; a chime uses a few of its instruments.
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
    m_synth = new_fluid_synth(m_settings);
    if (!m_synth || fluid_synth_sfload(m_synth, SoundFont, 1) == FLUID_FAILED)
        return false;
    return rewind();
}

int MidiSource::read(qint16 *frames, int count)
{
    if (fluid_player_get_status(m_player) != FLUID_PLAYER_PLAYING)
        return 0;
    // Both sides share one buffer with stride 2: frame n puts left at 2n and right at 2n + 1.
    if (fluid_synth_write_s16(m_synth, count, frames, 0, 2, frames, 1, 2) != FLUID_OK)
        return 0;
    return count;
}

bool MidiSource::rewind()
{
    // A replay gets a new player; the old one goes before the reset, which silences notes still
    // sounding.
    if (m_player)
        delete_fluid_player(m_player);
    fluid_synth_system_reset(m_synth);
    m_player = new_fluid_player(m_synth);
    return m_player && fluid_player_add(m_player, QFile::encodeName(m_path).constData()) == FLUID_OK
        && fluid_player_play(m_player) == FLUID_OK;
}
