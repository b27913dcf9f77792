#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

// A video file written by FFmpeg's libraries: H.264 and AAC in MP4, or VP9 and Opus in WebM, 16-bit
// stereo sound at one rate. The same frames and samples give the same bytes: the encoders and the
// container run bit-exact and keep no date or version.
class VideoEncoder {
public:
    enum class Format { Mp4, WebM };

    struct Settings {
        QString path;
        Format format = Format::Mp4;
        QSize size;
        int fps = 30;
        int sampleRate = 48000;
    };

    // The format a file name's suffix asks for, none for another.
    static std::optional<Format> formatOf(const QString &fileName);
    // Empty when the codec can take the size, else why not.
    static QString sizeProblem(QSize size);

    // No encoder, and in *error why, when the file or a codec cannot be opened.
    static std::unique_ptr<VideoEncoder> open(const Settings &settings, QString *error);
    ~VideoEncoder();

    // A frame of the settings' size, any format QImage converts.
    bool addFrame(const QImage &frame, QString *error);
    // The last frame once more, without converting it again.
    bool repeatFrame(QString *error);
    // Interleaved stereo, in order.
    bool addSound(const std::vector<qint16> &stereo, QString *error);
    // The rest of the sound and the encoders' delayed packets, then the file's index.
    bool finish(QString *error);

private:
    struct Parts;
    explicit VideoEncoder(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> m_parts;
};
