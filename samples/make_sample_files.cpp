// Makes the sample files that are kept in the source tree in an editable form:
//   make_sample_files announcements IN.utf8.csv OUT.csv   code page 932 with CR LF, as the
//                                                         simulator reads it, checked by its reader
//   make_sample_files chime 1|2|3 OUT.wav                 a short pre-announcement chime
//   make_sample_files stop-request OUT.wav                the stop request's two-tone chime

#include "announce/announcement_file.h"
#include "text/cp932_codec.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int ChimeSampleRate = 22050;
// The stop request's chime plays its high tone at full clarity.
constexpr int StopRequestSampleRate = 44100;

// Returns the exit code, so a caller can report and leave in one statement.
int fail(const QString &message)
{
    std::fprintf(stderr, "make_sample_files: %s\n", qUtf8Printable(message));
    return 1;
}

// Replaces an existing file; a short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// The converted bytes go through the reader before the output is opened, so a text that cannot be
// encoded or read back leaves an existing output file untouched.
int makeAnnouncements(const QString &input, const QString &output)
{
    QFile source(input);
    if (!source.open(QIODevice::ReadOnly))
        return fail(u"cannot read " + input);
    QString text = QString::fromUtf8(source.readAll());
    // Dropping each CR first keeps a CR LF input from turning into CR CR LF.
    text.remove(u'\r');
    text.replace(u'\n', QStringLiteral("\r\n"));
    const Cp932Codec codec;
    const Cp932Codec::Encoded encoded = codec.encode(text);
    if (!encoded.ok())
        return fail(input + u": code page 932 has no " + encoded.failedCharDescription());
    if (const AnnouncementFileRead read = readAnnouncementFile(encoded.bytes); !read.ok())
        return fail(input + u": " + read.error);
    if (!writeFile(output, encoded.bytes))
        return fail(u"cannot write " + output);
    return 0;
}

struct Note
{
    // In hertz, as makeChime multiplies it by seconds to get the phase.
    double frequency;
    double start; // seconds
};

// Each note rings on with a bell's decay while the next one starts.
std::vector<Note> chimeNotes(int number)
{
    switch (number) {
    case 1: return {{659.26, 0.0}, {523.25, 0.45}};
    case 2: return {{523.25, 0.0}, {659.26, 0.25}, {783.99, 0.5}};
    // Chime 3 lands here, as makeChime admits only 1 to 3. The notes must stay in order of start,
    // because makeChime takes the length from the last one.
    default: return {{783.99, 0.0}, {659.26, 0.22}, {523.25, 0.44}, {392.0, 0.66}};
    }
}

QByteArray waveFile(const std::vector<qint16> &samples, quint32 sampleRate)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray wave;
    const auto add32 = [&wave](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        wave.append(bytes, 4);
    };
    const auto add16 = [&wave](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        wave.append(bytes, 2);
    };
    wave += "RIFF";
    add32(36 + dataBytes);
    wave += "WAVEfmt ";
    add32(16);
    add16(1); // PCM
    add16(1); // mono
    add32(sampleRate);
    add32(sampleRate * 2);
    add16(2);
    add16(16);
    wave += "data";
    add32(dataBytes);
    for (const qint16 sample : samples)
        add16(quint16(sample));
    return wave;
}

struct Bell
{
    int sampleRate;
    double length; // seconds
    double decay;  // per second
    double overtone; // the second harmonic's share
};

// The notes rung on a bell, normalised to 60 % of full scale.
std::vector<qint16> ring(const std::vector<Note> &notes, const Bell &bell)
{
    const double rate = bell.sampleRate;
    std::vector<double> mix(size_t(bell.length * rate), 0.0);
    for (const Note &note : notes) {
        const size_t first = size_t(note.start * rate);
        for (size_t i = first; i < mix.size(); ++i) {
            const double t = double(i - first) / rate;
            const double attack = std::min(1.0, t / 0.005);
            const double envelope = attack * std::exp(-bell.decay * t);
            const double phase = 2.0 * std::numbers::pi * note.frequency * t;
            mix[i] += envelope * (std::sin(phase) + bell.overtone * std::sin(2.0 * phase));
        }
    }
    double peak = 0.0;
    for (const double value : mix)
        peak = std::max(peak, std::abs(value));
    std::vector<qint16> samples;
    samples.reserve(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        // The last 20 ms fade out so the chime ends without a click.
        const double tail = std::min(1.0, double(mix.size() - i) / (0.02 * rate));
        samples.push_back(qint16(std::lround(mix[i] / peak * tail * 0.6 * 32767.0)));
    }
    return samples;
}

int makeChime(const QString &number, const QString &output)
{
    bool ok = false;
    const int chime = number.toInt(&ok);
    if (!ok || chime < 1 || chime > 3)
        return fail(u"no chime " + number + u"; there are 1, 2 and 3");
    const std::vector<Note> notes = chimeNotes(chime);
    const double ringSeconds = 1.2;
    const std::vector<qint16> samples =
        ring(notes, {ChimeSampleRate, notes.back().start + ringSeconds, 4.0, 0.25});
    if (!writeFile(output, waveFile(samples, ChimeSampleRate)))
        return fail(u"cannot write " + output);
    return 0;
}

// B5 then G5, each ringing on under the next: the chime a passenger's button rings.
int makeStopRequestChime(const QString &output)
{
    const std::vector<qint16> samples =
        ring({{987.77, 0.0}, {783.99, 0.28}}, {StopRequestSampleRate, 0.8, 6.0, 0.15});
    if (!writeFile(output, waveFile(samples, StopRequestSampleRate)))
        return fail(u"cannot write " + output);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 3 && arguments.at(0) == u"announcements")
        return makeAnnouncements(arguments.at(1), arguments.at(2));
    if (arguments.size() == 3 && arguments.at(0) == u"chime")
        return makeChime(arguments.at(1), arguments.at(2));
    if (arguments.size() == 2 && arguments.at(0) == u"stop-request")
        return makeStopRequestChime(arguments.at(1));
    return fail(QStringLiteral("usage: make_sample_files announcements IN.utf8.csv OUT.csv"
                               " | make_sample_files chime 1|2|3 OUT.wav | make_sample_files stop-request OUT.wav"));
}
