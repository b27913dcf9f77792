// A written video read back by FFmpeg's own reader: what it holds, and how far its first frame's
// panel lies from a picture of the panel.
//   usage: decoded_video_facts VIDEO PANEL.png [panel|both]   (the video's layout, panel alone by default)
//   prints: frames W H duration_ms audio_samples far_pixels_per_thousand
#include "lcd_display/lcd_painter.h"
#include "recorder/record_layout.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Writes the reason to standard error, so standard output carries nothing but the line of facts,
// and returns 1 for main to pass on as the exit status.
int fail(const char *what)
{
    std::fprintf(stderr, "decoded_video_facts: %s\n", what);
    return 1;
}

// Returns an opened decoder for the stream, which the caller must free, or null when FFmpeg has no
// decoder for the codec or a step of the setup fails. The stream's parameters have to be copied in
// before the opening, since they hold what the decoder needs to start.
AVCodecContext *openDecoder(const AVStream *stream)
{
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    AVCodecContext *context = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!context || avcodec_parameters_to_context(context, stream->codecpar) < 0
        || avcodec_open2(context, codec, nullptr) < 0)
        return nullptr;
    return context;
}

// The share in thousandths of the panel's pixels whose colour lies far from the picture's: a
// segment lit against one dark, beyond the codec's loss.
double meanDifference(const QImage &frame, const QImage &panel, QRect place)
{
    // Both pictures get the same size and the same 32-bit format, so that their lines can be
    // walked side by side as QRgb.
    const QImage shown = frame.copy(place).convertToFormat(QImage::Format_RGB32);
    const QImage expected = panel.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    long long far = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        // The comparison binds more loosely than the sums, so each pixel adds 0 or 1. Channel
        // differences of 40, 30 and 26 make 96 and do not count; one more would.
        for (int x = 0; x < shown.width(); ++x)
            far += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x]))
                    + std::abs(qBlue(a[x]) - qBlue(b[x]))
                > 96;
    }
    // Three far pixels out of 1500 give 2.00.
    return 1000.0 * double(far) / (double(shown.width()) * shown.height());
}

} // namespace

int main(int argc, char **argv)
{
    // Made before the arguments are counted, because Qt takes the options it knows out of argc and
    // argv.
    QGuiApplication application(argc, argv);
    const std::optional<RecordLayout::Layout> layout
        = argc == 4 ? RecordLayout::layoutOf(QString::fromLocal8Bit(argv[3])) : RecordLayout::Layout::Panel;
    // An unknown layout name comes back as an empty optional. The LCD alone is refused too, since
    // it leaves no panel to compare.
    if ((argc != 3 && argc != 4) || !layout || *layout == RecordLayout::Layout::Lcd)
        return fail("usage: decoded_video_facts VIDEO PANEL.png [panel|both]");
    const QImage panel(QString::fromLocal8Bit(argv[2]));
    if (panel.isNull())
        return fail("cannot read the panel's picture");
    AVFormatContext *format = nullptr;
    // The open call allocates the context, as format is null. The second call reads some packets
    // ahead to fill in what the file's header leaves out about its streams.
    if (avformat_open_input(&format, argv[1], nullptr, nullptr) < 0 || avformat_find_stream_info(format, nullptr) < 0)
        return fail("cannot read the video");
    const int videoIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audioIndex = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (videoIndex < 0 || audioIndex < 0)
        return fail("the video lacks a picture or a sound stream");
    AVCodecContext *video = openDecoder(format->streams[videoIndex]);
    AVCodecContext *audio = openDecoder(format->streams[audioIndex]);
    if (!video || !audio)
        return fail("cannot open the decoders");

    AVPacket *packet = av_packet_alloc();
    AVFrame *decoded = av_frame_alloc();
    long long frames = 0;
    long long samples = 0;
    QImage first;
    // Takes every frame the decoder has ready, until it asks for more input or reports its end.
    // One packet may give no frame or several, so this runs after each packet sent. Sound is
    // counted in samples per channel.
    const auto receive = [&](AVCodecContext *codec) {
        while (avcodec_receive_frame(codec, decoded) == 0) {
            if (codec == audio) {
                samples += decoded->nb_samples;
                continue;
            }
            // Each picture is counted, but the first alone is converted and kept for the
            // comparison.
            if (frames++ == 0) {
                first = QImage(decoded->width, decoded->height, QImage::Format_RGB32);
                // BGRA is the byte order of Format_RGB32 in memory on a little-endian machine, so
                // the scaler can write straight into the image's own lines. The size stays the
                // same; only the pixel format changes.
                SwsContext *converter = sws_getContext(decoded->width, decoded->height,
                    static_cast<AVPixelFormat>(decoded->format), decoded->width, decoded->height, AV_PIX_FMT_BGRA,
                    SWS_BILINEAR, nullptr, nullptr, nullptr);
                uint8_t *target[] = {first.bits()};
                const int stride[] = {static_cast<int>(first.bytesPerLine())};
                sws_scale(converter, decoded->data, decoded->linesize, 0, decoded->height, target, stride);
                sws_freeContext(converter);
            }
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        // Packets of streams other than the two chosen get no decoder and are dropped.
        AVCodecContext *codec = packet->stream_index == videoIndex ? video
            : packet->stream_index == audioIndex                   ? audio
                                                                   : nullptr;
        if (codec && avcodec_send_packet(codec, packet) == 0)
            receive(codec);
        // Each packet read holds a reference to its data, which must be let go before the packet
        // is used again.
        av_packet_unref(packet);
    }
    for (AVCodecContext *codec : {video, audio}) {
        // A null packet tells the decoder that the input is over. Decoders may hold frames back,
        // to put them in order for instance, and without this the last ones would be missing from
        // the counts.
        avcodec_send_packet(codec, nullptr);
        receive(codec);
    }
    if (first.isNull())
        return fail("the video has no frame");
    // The place is worked out at the video's own size, so the comparison follows whatever size was
    // recorded.
    const QRect place = RecordLayout::places(*layout, first.size(), panel.size(), LcdPainter::aspect(LcdSettings().twoScreens)).panel;
    // FFmpeg gives the duration in microseconds, hence the division by 1000 for milliseconds.
    std::printf("%lld %d %d %lld %lld %.2f\n", frames, first.width(), first.height(),
        static_cast<long long>(format->duration / 1000), samples, meanDifference(first, panel, place));
    av_frame_free(&decoded);
    av_packet_free(&packet);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    avformat_close_input(&format);
    return 0;
}
