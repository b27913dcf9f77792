#include "sound/pcm_source.h"

#include "sound/midi_source.h"
#include "sound/sound_file_source.h"

#include <QFile>

std::unique_ptr<PcmSource> PcmSource::openFile(const QString &path, int outputRate)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    // Told by content, as the device type of the open command does not decide the decoder.
    if (file.read(4) == "MThd")
        return MidiSource::open(path, outputRate);
    return SoundFileSource::open(path);
}
