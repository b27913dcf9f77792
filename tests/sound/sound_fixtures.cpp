#include "sound_fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <sndfile.h>

#include <cmath>
#include <vector>

namespace {

constexpr int Rate = 44100;

QByteArray encodedSecond()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("second.mp3")));
    SF_INFO info{};
    info.samplerate = Rate;
    info.channels = 2;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE *file = sf_open(path.constData(), SFM_WRITE, &info);
    if (!file)
        return {};
    // A common bit rate for spoken and chime MP3s, so the file is as long as real ones.
    int constant = SF_BITRATE_MODE_CONSTANT;
    sf_command(file, SFC_SET_BITRATE_MODE, &constant, sizeof constant);
    double compression = 0.6;
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    // Floats: this version of the library garbles 16-bit samples on their way to the encoder.
    std::vector<float> frames(2 * Rate);
    for (int i = 0; i < Rate; ++i)
        frames[2 * i] = frames[2 * i + 1] = static_cast<float>(0.37 * std::sin(i * 2 * M_PI * 440 / Rate));
    sf_writef_float(file, frames.data(), Rate);
    sf_close(file);
    QFile encoded(QFile::decodeName(path));
    return encoded.open(QIODevice::ReadOnly) ? encoded.readAll() : QByteArray();
}

// Length of the MPEG-1 layer III frame whose header starts at data, 0 when there is none.
int frameLength(const unsigned char *data)
{
    static constexpr int kbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr int rates[4] = {44100, 48000, 32000, 0};
    if (data[0] != 0xFF || (data[1] & 0xFE) != 0xFA)
        return 0;
    const int bitrate = kbps[data[2] >> 4];
    const int rate = rates[(data[2] >> 2) & 3];
    if (bitrate == 0 || rate == 0)
        return 0;
    return 144000 * bitrate / rate + ((data[2] >> 1) & 1);
}

// The audio frames alone: no tags, and no leading frame that only carries the stream's length
// (it would announce one second however often the frames repeat).
QByteArray audioFrames(const QByteArray &mp3)
{
    QByteArray frames;
    const auto *bytes = reinterpret_cast<const unsigned char *>(mp3.constData());
    qsizetype at = mp3.startsWith("ID3") && mp3.size() > 10
        ? 10 + ((bytes[6] & 0x7F) << 21 | (bytes[7] & 0x7F) << 14 | (bytes[8] & 0x7F) << 7 | (bytes[9] & 0x7F))
        : 0;
    while (at + 4 <= mp3.size()) {
        const int length = frameLength(bytes + at);
        if (length == 0 || at + length > mp3.size())
            break;
        const QByteArray frame = mp3.mid(at, length);
        const QByteArray head = frame.left(48);
        if (!head.contains("Xing") && !head.contains("Info"))
            frames += frame;
        at += length;
    }
    return frames;
}

} // namespace

QByteArray toneMp3(int seconds)
{
    const QByteArray frames = audioFrames(encodedSecond());
    return frames.repeated(seconds);
}

QByteArray oneNoteMidi()
{
    const QByteArray track = QByteArray::fromHex("00c000" "00903c64" "60803c40" "00ff2f00");
    QByteArray midi = QByteArray::fromHex("4d546864" "00000006" "0000" "0001" "0060") + "MTrk";
    char length[4];
    qToBigEndian(static_cast<quint32>(track.size()), length);
    return midi + QByteArray(length, 4) + track;
}
