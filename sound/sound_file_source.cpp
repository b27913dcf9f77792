/*
 * Decodes a sound file through libsndfile into interleaved 16-bit samples. open refuses a file it
 * cannot use and gives the handle to the new object, which reads and rewinds through it and closes
 * it when destroyed.
 */
#include "sound/sound_file_source.h"

#include <QFile>

#include <sndfile.h>

std::unique_ptr<SoundFileSource> SoundFileSource::open(const QString &path)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return nullptr;
    if (info.channels < 1 || info.samplerate < 1) {
        sf_close(file);
        return nullptr;
    }
    return std::make_unique<SoundFileSource>(file, info.samplerate, info.channels);
}

SoundFileSource::SoundFileSource(SNDFILE *file, int sampleRate, int channels)
    : m_file(file)
    , m_sampleRate(sampleRate)
    , m_channels(channels)
{
}

void SoundFileSource::FileCloser::operator()(SNDFILE *file) const
{
    sf_close(file);
}

int SoundFileSource::read(qint16 *frames, int count)
{
    // The count is in frames, so the buffer must hold count times channels samples; 0 means the
    // end.
    return static_cast<int>(sf_readf_short(m_file.get(), frames, count));
}

bool SoundFileSource::rewind()
{
    return sf_seek(m_file.get(), 0, SEEK_SET) == 0;
}
