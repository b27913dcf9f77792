/*
 * Encodes pictures and sound into one video file as they arrive. open builds the container, both
 * encoders and both converters, and hands over an encoder only when every step has worked. Each
 * picture or block of samples is then converted into a reused frame, stamped from a running count
 * and passed through send and drain, which move finished packets to the container before more
 * input goes in. finish must come last: it empties the encoders, writes the trailer and closes the
 * file.
 */
#include "recorder/video_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace {

QString averror(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// FFmpeg's free functions here take the address of a pointer in order to null it. The deleters
// pass the address of their own parameter, so only that local copy is nulled.
struct CodecContextFree {
    void operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
};
struct FrameFree {
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
struct PacketFree {
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct SwsFree {
    void operator()(SwsContext *context) const { sws_freeContext(context); }
};
struct SwrFree {
    void operator()(SwrContext *context) const { swr_free(&context); }
};

} // namespace

// All that one recording holds. The destructor's body runs before the members are destroyed, so
// the file is closed and the container freed first, then the converters, frames and encoders in
// reverse order of declaration.
struct VideoEncoder::Parts {
    ~Parts()
    {
        if (format) {
            // avformat_free_context does not close the file, so that comes first. pb is null when
            // open failed before avio_open or when finish has already closed the file.
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    AVFormatContext *format = nullptr;
    std::unique_ptr<AVCodecContext, CodecContextFree> video;
    std::unique_ptr<AVCodecContext, CodecContextFree> audio;
    // Both streams belong to format and are freed with it.
    AVStream *videoStream = nullptr;
    AVStream *audioStream = nullptr;
    std::unique_ptr<AVFrame, FrameFree> picture;
    std::unique_ptr<AVFrame, FrameFree> sound;
    std::unique_ptr<AVPacket, PacketFree> packet;
    std::unique_ptr<SwsContext, SwsFree> scaler;
    std::unique_ptr<SwrContext, SwrFree> resampler;
    // Left and right alternate, so n sample times take 2n values here.
    std::vector<qint16> pendingSound; // less than one audio frame
    // Pictures sent so far, which is also the next picture's timestamp in units of 1/fps: at 30
    // fps, 45 stands for 1.5 seconds.
    qint64 frames = 0;
    // Sample times sent so far, counted once for both channels, and the next sound frame's
    // timestamp in units of 1/sampleRate.
    qint64 samples = 0;
    bool headerWritten = false;

    bool drain(AVCodecContext *codec, AVStream *stream, QString *error)
    {
        for (;;) {
            const int received = avcodec_receive_packet(codec, packet.get());
            // Both answers are a normal end: EAGAIN when the encoder wants more input first, EOF
            // when a flushed encoder has given its last packet.
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return true;
            if (received < 0) {
                *error = u"the encoder failed: " + averror(received);
                return false;
            }
            // Writing the header may change a stream's time base, so it is read from the stream
            // here. WebM counts milliseconds: at 30 fps, timestamp 3 becomes 100.
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The muxer holds packets back until it can order picture and sound by time. It also
            // takes over the packet's data and leaves the packet blank, so the same one can be
            // used again without an unref.
            const int written = av_interleaved_write_frame(format, packet.get());
            if (written < 0) {
                *error = u"cannot write the video: " + averror(written);
                return false;
            }
        }
    }

    // Hands over one frame and collects every packet that is ready. A null frame tells the encoder
    // that no more will come, so drain then runs to EOF. Because the output is emptied after each
    // frame, the encoder has no cause to refuse the next with EAGAIN.
    bool send(AVCodecContext *codec, AVStream *stream, const AVFrame *frame, QString *error)
    {
        const int sent = avcodec_send_frame(codec, frame);
        if (sent < 0 && sent != AVERROR_EOF) {
            *error = u"the encoder failed: " + averror(sent);
            return false;
        }
        return drain(codec, stream, error);
    }

    // Sound frames of the encoder's size from the pending samples; with flush, the rest too.
    bool sendSound(bool flush, QString *error)
    {
        // A frame_size of 0 means the encoder takes any number of samples. The fallback must equal
        // the one in open, which sets the size of the sound buffer.
        const int size = audio->frame_size > 0 ? audio->frame_size : 1024;
        // With a size of 1024, 5000 pending values give two frames of 2048 values and leave 904; a
        // flush sends those as a last frame of 452 samples. Only the final frame may be short, so
        // flush belongs to finish alone.
        while (pendingSound.size() >= size_t(size) * 2 || (flush && !pendingSound.empty())) {
            const int count = std::min<int>(size, static_cast<int>(pendingSound.size() / 2));
            // The encoder may still hold the previous frame's buffer; this gives the frame a new
            // one in that case.
            av_frame_make_writable(sound.get());
            sound->nb_samples = count;
            const uint8_t *input[] = {reinterpret_cast<const uint8_t *>(pendingSound.data())};
            // Both sides have the same rate, so count samples in give count samples out; only the
            // sample format changes.
            if (swr_convert(resampler.get(), sound->data, count, input, count) < 0) {
                *error = QStringLiteral("cannot convert the sound for its encoder");
                return false;
            }
            sound->pts = samples;
            samples += count;
            pendingSound.erase(pendingSound.begin(), pendingSound.begin() + count * 2);
            if (!send(audio.get(), audioStream, sound.get(), error))
                return false;
        }
        return true;
    }
};

// Looks at the suffix alone, in either case: "CLIP.MP4" is Mp4, "clip.mp4.bak" is nothing.
std::optional<VideoEncoder::Format> VideoEncoder::formatOf(const QString &fileName)
{
    if (fileName.endsWith(u".mp4", Qt::CaseInsensitive))
        return Format::Mp4;
    if (fileName.endsWith(u".webm", Qt::CaseInsensitive))
        return Format::WebM;
    return std::nullopt;
}

// Checks evenness only: 641x480 gives a message, 640x480 an empty string. open does not call it,
// so the caller has to ask first.
QString VideoEncoder::sizeProblem(QSize size)
{
    // 4:2:0 colour halves both sides, so the codecs take even sizes only.
    if (size.width() % 2 != 0 || size.height() % 2 != 0)
        return QStringLiteral("%1x%2 is odd: the video's width and height must be even")
            .arg(size.width())
            .arg(size.height());
    return {};
}

VideoEncoder::VideoEncoder(std::unique_ptr<Parts> parts)
    : m_parts(std::move(parts))
{
}

// Defined here because deleting Parts needs its full definition. An encoder destroyed without
// finish closes its file but writes no trailer.
VideoEncoder::~VideoEncoder() = default;

// Any early return destroys parts, which frees whatever was built so far. The encoders are opened
// before the file, so a missing or refused encoder leaves an existing file at the path untouched.
std::unique_ptr<VideoEncoder> VideoEncoder::open(const Settings &settings, QString *error)
{
    // This level holds for the whole process, not just for this encoder.
    av_log_set_level(AV_LOG_ERROR);
    auto parts = std::make_unique<Parts>();
    const bool mp4 = settings.format == Format::Mp4;
    const QByteArray path = settings.path.toLocal8Bit();
    if (avformat_alloc_output_context2(&parts->format, nullptr, mp4 ? "mp4" : "webm", path.constData()) < 0) {
        *error = QStringLiteral("FFmpeg cannot write this container");
        return nullptr;
    }
    parts->format->flags |= AVFMT_FLAG_BITEXACT;

    // Chosen by name rather than by codec, since the options set below are understood by these
    // particular encoders.
    const AVCodec *videoCodec = avcodec_find_encoder_by_name(mp4 ? "libx264" : "libvpx-vp9");
    const AVCodec *audioCodec = avcodec_find_encoder_by_name(mp4 ? "aac" : "libopus");
    if (!videoCodec || !audioCodec) {
        *error = QStringLiteral("FFmpeg's libraries here have no %1 encoder").arg(mp4 ? u"H.264/AAC" : u"VP9/Opus");
        return nullptr;
    }
    parts->video.reset(avcodec_alloc_context3(videoCodec));
    AVCodecContext &video = *parts->video;
    video.width = settings.size.width();
    video.height = settings.size.height();
    video.time_base = AVRational{1, settings.fps};
    video.framerate = AVRational{settings.fps, 1};
    video.pix_fmt = AV_PIX_FMT_YUV420P;
    // At most ten seconds between key frames: 300 pictures at 30 fps.
    video.gop_size = settings.fps * 10;
    video.flags |= AV_CODEC_FLAG_BITEXACT;
    // A fixed count, never the machine's: x264 cuts a frame into one slice a thread, so the same
    // count gives the same bytes on every machine. VP9's threads would not.
    video.thread_count = mp4 ? 4 : 1;
    // Such containers keep the codec's headers once, in the file's header. The flag must be set
    // before avcodec_open2, which is when the encoder produces them.
    if (parts->format->oformat->flags & AVFMT_GLOBALHEADER)
        video.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary *videoOptions = nullptr;
    if (mp4) {
        // No look-ahead and no B-frames: the panel stands still for most frames, and a still
        // frame then costs the encoder little.
        av_dict_set(&videoOptions, "preset", "superfast", 0);
        av_dict_set(&videoOptions, "tune", "zerolatency", 0);
        av_dict_set(&videoOptions, "crf", "23", 0);
    } else {
        av_dict_set(&videoOptions, "deadline", "realtime", 0);
        av_dict_set(&videoOptions, "cpu-used", "8", 0);
        av_dict_set(&videoOptions, "crf", "32", 0);
        // With no bit rate, crf means constant quality; a positive rate would act as a cap on it.
        video.bit_rate = 0;
    }
    const int videoOpened = avcodec_open2(&video, videoCodec, &videoOptions);
    // avcodec_open2 leaves the options it did not use in the dictionary, so it is freed on success
    // and failure alike.
    av_dict_free(&videoOptions);
    if (videoOpened < 0) {
        *error = u"cannot open the video encoder: " + averror(videoOpened);
        return nullptr;
    }

    parts->audio.reset(avcodec_alloc_context3(audioCodec));
    AVCodecContext &audio = *parts->audio;
    audio.sample_rate = settings.sampleRate;
    av_channel_layout_default(&audio.ch_layout, 2);
    // The encoder's first listed format, or planar float when it lists none; the resampler is set
    // up to match.
    audio.sample_fmt = audioCodec->sample_fmts ? audioCodec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
    audio.bit_rate = 128000;
    audio.time_base = AVRational{1, settings.sampleRate};
    audio.flags |= AV_CODEC_FLAG_BITEXACT;
    audio.thread_count = 1;
    if (parts->format->oformat->flags & AVFMT_GLOBALHEADER)
        audio.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (const int opened = avcodec_open2(&audio, audioCodec, nullptr); opened < 0) {
        *error = u"cannot open the sound encoder: " + averror(opened);
        return nullptr;
    }

    parts->videoStream = avformat_new_stream(parts->format, nullptr);
    parts->audioStream = avformat_new_stream(parts->format, nullptr);
    if (!parts->videoStream || !parts->audioStream) {
        *error = QStringLiteral("out of memory");
        return nullptr;
    }
    // Copied only after the encoders are open, because the parameters include the headers made at
    // that moment.
    avcodec_parameters_from_context(parts->videoStream->codecpar, &video);
    parts->videoStream->time_base = video.time_base;
    avcodec_parameters_from_context(parts->audioStream->codecpar, &audio);
    parts->audioStream->time_base = audio.time_base;

    if (const int opened = avio_open(&parts->format->pb, path.constData(), AVIO_FLAG_WRITE); opened < 0) {
        *error = settings.path + u": " + averror(opened);
        return nullptr;
    }
    if (const int written = avformat_write_header(parts->format, nullptr); written < 0) {
        *error = u"cannot write the video: " + averror(written);
        return nullptr;
    }
    parts->headerWritten = true;

    parts->picture.reset(av_frame_alloc());
    parts->picture->format = video.pix_fmt;
    parts->picture->width = video.width;
    parts->picture->height = video.height;
    parts->sound.reset(av_frame_alloc());
    parts->sound->format = audio.sample_fmt;
    av_channel_layout_copy(&parts->sound->ch_layout, &audio.ch_layout);
    parts->sound->sample_rate = audio.sample_rate;
    // Room for the largest frame sendSound will fill.
    parts->sound->nb_samples = audio.frame_size > 0 ? audio.frame_size : 1024;
    parts->packet.reset(av_packet_alloc());
    if (av_frame_get_buffer(parts->picture.get(), 0) < 0 || av_frame_get_buffer(parts->sound.get(), 0) < 0) {
        *error = QStringLiteral("out of memory");
        return nullptr;
    }
    // The size stays the same and only the colour format changes. The last two flags ask for exact
    // arithmetic instead of faster code whose rounding may differ between processors.
    parts->scaler.reset(sws_getContext(video.width, video.height, AV_PIX_FMT_BGRA, video.width, video.height,
        video.pix_fmt, SWS_BILINEAR | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    SwrContext *resampler = nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    swr_alloc_set_opts2(&resampler, &audio.ch_layout, audio.sample_fmt, audio.sample_rate, &stereo, AV_SAMPLE_FMT_S16,
        settings.sampleRate, 0, nullptr);
    parts->resampler.reset(resampler);
    if (!parts->scaler || !parts->resampler || swr_init(parts->resampler.get()) < 0) {
        *error = QStringLiteral("cannot set up the picture or sound conversion");
        return nullptr;
    }
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<VideoEncoder>(new VideoEncoder(std::move(parts)));
}

bool VideoEncoder::addFrame(const QImage &frame, QString *error)
{
    Parts &parts = *m_parts;
    // Both lie in memory as BGRA; the codec's conversion reads them as they are.
    const bool bgraAlready = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32;
    const QImage bgra = bgraAlready ? frame : frame.convertToFormat(QImage::Format_ARGB32);
    // The encoder may still refer to the last picture's buffer; writing into it would change a
    // picture already sent.
    av_frame_make_writable(parts.picture.get());
    const uint8_t *source[] = {bgra.constBits()};
    const int stride[] = {static_cast<int>(bgra.bytesPerLine())};
    // The scaler was made for the settings' size, so the image must have exactly that size.
    sws_scale(parts.scaler.get(), source, stride, 0, bgra.height(), parts.picture->data, parts.picture->linesize);
    parts.picture->pts = parts.frames++;
    return parts.send(parts.video.get(), parts.videoStream, parts.picture.get(), error);
}

// The picture still holds what addFrame last converted, so addFrame must have run before. Only the
// timestamp moves on: one addFrame and two repeats give 0, 1 and 2.
bool VideoEncoder::repeatFrame(QString *error)
{
    Parts &parts = *m_parts;
    parts.picture->pts = parts.frames++;
    return parts.send(parts.video.get(), parts.videoStream, parts.picture.get(), error);
}

// Blocks may be of any length in time: full encoder frames go out at once and the remainder waits
// for the next call or for finish.
bool VideoEncoder::addSound(const std::vector<qint16> &stereo, QString *error)
{
    m_parts->pendingSound.insert(m_parts->pendingSound.end(), stereo.begin(), stereo.end());
    return m_parts->sendSound(false, error);
}

bool VideoEncoder::finish(QString *error)
{
    Parts &parts = *m_parts;
    // The remaining samples must go in before the null frame, after which the sound encoder takes
    // no more.
    if (!parts.sendSound(true, error) || !parts.send(parts.video.get(), parts.videoStream, nullptr, error)
        || !parts.send(parts.audio.get(), parts.audioStream, nullptr, error))
        return false;
    // This also writes the packets still held back for ordering, so both encoders have to be empty
    // by now.
    if (const int written = av_write_trailer(parts.format); written < 0) {
        *error = u"cannot write the video: " + averror(written);
        return false;
    }
    // Closing writes out the last buffered bytes, so a full disk may show only here. It also nulls
    // pb, which keeps the destructor from closing the file again.
    if (const int closed = avio_closep(&parts.format->pb); closed < 0) {
        *error = u"cannot write the video: " + averror(closed);
        return false;
    }
    return true;
}
