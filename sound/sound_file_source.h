#pragma once

#include "sound/pcm_source.h"

#include <memory>

struct sf_private_tag;

// WAV and MP3 decoded by libsndfile as they are read.
class SoundFileSource : public PcmSource
{
public:
    static std::unique_ptr<SoundFileSource> open(const QString &path);
    // Takes the open file over.
    SoundFileSource(sf_private_tag *file, int sampleRate, int channels);

    int sampleRate() const override { return m_sampleRate; }
    int channels() const override { return m_channels; }
    int read(qint16 *frames, int count) override;
    bool rewind() override;

private:
    struct FileCloser
    {
        void operator()(sf_private_tag *file) const;
    };

    std::unique_ptr<sf_private_tag, FileCloser> m_file;
    int m_sampleRate;
    int m_channels;
};
