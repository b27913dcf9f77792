/*
 * Reads a text into kana and has the synthesizer speak it, to a WAV file or to the audio device.
 * The options are checked first; then the optional readings and the route's stop names are loaded,
 * since both shape the KanaReading that makes the kana. The samples go either through waveFile to
 * disk or into a PcmChannel, and the kana is returned as the output once that is over. A failure
 * on the way returns at once with its own message.
 */
#include "tools/say_command.h"

#include "announce/espeak_synthesizer.h"
#include "announce/kana_reading.h"
#include "announce/region_finder.h"
#include "announce/voice_settings.h"
#include "fare/route_data.h"
#include "platform/file_replacement.h"
#include "sound/memory_pcm_source.h"
#include "sound/pcm_channel.h"
#include "tools/command_line.h"
#include "tools/readings_list.h"

#include <QThread>
#include <QtEndian>

#include <optional>

using namespace Qt::StringLiterals;

namespace SayCommand {

namespace {

// The type named in the call sets the width of the field: as quint16 the value 1 is appended as
// the bytes 01 00, whatever the byte order of the machine.
template<typename T>
void appendLittleEndian(QByteArray &bytes, T value)
{
    char encoded[sizeof(T)];
    qToLittleEndian(value, encoded);
    bytes.append(encoded, sizeof(T));
}

// Builds the whole file in memory: 44 bytes of header, then the samples. The header fields have
// fixed places, so their order and widths must not change.
QByteArray waveFile(const std::vector<qint16> &samples)
{
    constexpr quint32 Rate = EspeakSynthesizer::SampleRate;
    // Two bytes a sample: one second, 22050 samples, gives 44100 here.
    const auto dataBytes = static_cast<quint32>(samples.size() * sizeof(qint16));
    QByteArray wave;
    wave.reserve(static_cast<qsizetype>(44 + dataBytes));
    wave.append("RIFF");
    // This size counts what follows it: the 44 header bytes less 8 for the tag and the size
    // itself, plus the data.
    appendLittleEndian<quint32>(wave, 36 + dataBytes);
    wave.append("WAVEfmt ");
    // The length of the format block, from the PCM tag to the bits per sample: 2 + 2 + 4 + 4 + 2 +
    // 2 bytes.
    appendLittleEndian<quint32>(wave, 16);
    appendLittleEndian<quint16>(wave, 1); // PCM
    appendLittleEndian<quint16>(wave, 1); // mono
    appendLittleEndian<quint32>(wave, Rate);
    // Bytes per second: one channel of two bytes at 22050 Hz makes 44100.
    appendLittleEndian<quint32>(wave, Rate * 2);
    // Bytes per sample over all channels, here one channel of two bytes; the bits of one sample
    // come next.
    appendLittleEndian<quint16>(wave, 2);
    appendLittleEndian<quint16>(wave, 16);
    wave.append("data");
    appendLittleEndian<quint32>(wave, dataBytes);
    for (const qint16 sample : samples)
        appendLittleEndian<qint16>(wave, sample);
    return wave;
}

// The stop names of a fare file, loaded as the simulator loads it.
std::optional<QStringList> stopNamesOf(const QString &path, QString *problem)
{
    RouteData route;
    const FareLoadResult loaded = route.loadFareFile(path);
    // Just these two outcomes stop the command; after any other the names the route holds are
    // used.
    if (loaded.outcome == FareLoadOutcome::Missing || loaded.outcome == FareLoadOutcome::Failed) {
        *problem = QCoreApplication::translate("SayCommand", "cannot read the route file %1: %2")
                       .arg(path, loaded.description.isEmpty() ? QCoreApplication::translate("SayCommand", "no such file") : loaded.description);
        return std::nullopt;
    }
    return route.stopNames();
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    return run(arguments, MecabDictionary::installed());
}

ToolResult run(const QStringList &arguments, const MecabDictionary &analyserDictionary)
{
    CommandLine line(Command, u"TEXT"_s, QCoreApplication::translate("CommandLine", "the text to read, as an announcement holds it"));
    line.addOption({{u"readings"_s}, u"FILE"_s, QCoreApplication::translate("CommandLine", "a readings.csv whose readings come first")});
    line.addOption({{u"route-file"_s}, u"FILE.hy3"_s, QCoreApplication::translate("CommandLine", "read place names as in the region of its stops")});
    line.addOption({{u"english"_s}, u"TEXT"_s, QCoreApplication::translate("CommandLine", "English to speak in English after the Japanese")});
    line.addOption({{u"o"_s}, u"FILE.wav"_s, QCoreApplication::translate("CommandLine", "write the speech as a WAV instead of speaking it")});
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    const std::optional<QString> text = line.argument();
    const std::optional<QString> readings = line.value(u"readings"_s);
    const std::optional<QString> output = line.value(u"o"_s);
    const std::optional<QString> routeFile = line.value(u"route-file"_s);
    const QString english = line.value(u"english"_s).value_or(QString());
    // An option left out passes, one given with an empty value is misuse. An empty --english is
    // allowed and means the same as none.
    for (const QString &name : {u"readings"_s, u"route-file"_s, u"o"_s}) {
        if (const std::optional<QString> value = line.value(name); value && value->isEmpty())
            return line.misuse(QCoreApplication::translate("SayCommand", "%1 needs a file name").arg(CommandLine::typed(name)));
    }
    // Read as the voice reads it, but a list that cannot be read is an error here, not a silence.
    ToolResult result;
    ReadingDictionary dictionary;
    if (readings) {
        QString problem;
        std::optional<ReadingDictionary> loaded = ReadingsList::load(*readings, &result.warnings, &problem);
        // Warnings from the load are kept in result, so they reach the caller only if the command
        // succeeds: a failure returns a result of its own.
        if (!loaded)
            return ToolResult::failure(problem);
        dictionary = std::move(*loaded);
    }
    // As the console reads with a route set: place names as in the prefecture its stops lie in.
    int prefecture = 0;
    if (routeFile) {
        QString problem;
        const std::optional<QStringList> stops = stopNamesOf(*routeFile, &problem);
        if (!stops)
            return ToolResult::failure(problem);
        prefecture = RegionFinder(PlaceNameReadings::builtIn()).prefectureOf(*stops);
    }
    const KanaReading reading(dictionary, analyserDictionary, PlaceNameReadings::builtIn(), prefecture);
    // Checked before any kana is made, so a missing dictionary is reported and no wrong reading is
    // printed or spoken.
    if (!reading.hasAnalyser())
        return ToolResult::failure(analyserDictionary.missingMessage());
    // What the voice is given, after the user's readings and the front end's rules.
    const QString kana = reading.toKana(*text);

    EspeakSynthesizer *synthesizer = EspeakSynthesizer::instance();
    if (!synthesizer)
        return ToolResult::failure(QCoreApplication::translate("SayCommand", "espeak-ng or its Japanese voice cannot be set up"));
    // Stays false for the whole call, as nothing in this command cancels the speech.
    const std::atomic_bool never = false;
    std::vector<qint16> samples = synthesizer->synthesizeWithEnglish(
        kana, english, VoiceSettings::load(VoiceSettings::defaultPath()), never);
    if (output) {
        const QString problem = replaceFile(*output, waveFile(samples));
        // An empty text means the file was written.
        if (!problem.isEmpty())
            return ToolResult::failure(problem);
    } else {
        PcmChannel channel;
        if (!channel.isReady())
            return ToolResult::failure(QCoreApplication::translate("SayCommand", "no audio device can be opened"));
        // A lambda that held the unique_ptr itself could not be copied, as a std::function
        // requires; the shared_ptr around it makes that possible. The first call moves the source
        // out, so a second one would return a null pointer.
        auto source = std::make_shared<std::unique_ptr<PcmSource>>(
            std::make_unique<MemoryPcmSource>(std::move(samples), EspeakSynthesizer::SampleRate, 1));
        channel.play([source] { return std::move(*source); });
        // The channel is local to this block, so the wait keeps it alive until the sound has
        // ended; it looks again every 10 ms.
        while (channel.isPlaying())
            QThread::msleep(10);
    }
    result.output = kana.toUtf8() + '\n';
    if (!english.isEmpty())
        result.output += english.toUtf8() + '\n';
    return result;
}

} // namespace SayCommand
