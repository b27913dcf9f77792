#pragma once

#include <QString>

#include <memory>

// A decoded sound read piece by piece, so no more of it is in memory than the reader asks for.
class PcmSource
{
public:
    virtual ~PcmSource() = default;
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    // Interleaved 16-bit frames from where the last read ended; 0 at the end.
    virtual int read(qint16 *frames, int count) = 0;
    // Back to the first frame; false when the sound cannot start again.
    virtual bool rewind() = 0;

    // WAV and MP3 as they are, MIDI rendered at outputRate; null when the file cannot be decoded.
    static std::unique_ptr<PcmSource> openFile(const QString &path, int outputRate);
};
