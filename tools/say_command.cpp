#include "tools/say_command.h"

#include "announce/espeak_synthesizer.h"
#include "announce/kana_reading.h"
#include "announce/voice_settings.h"
#include "sound/memory_pcm_source.h"
#include "sound/pcm_channel.h"
#include "platform/file_replacement.h"
#include "tools/input_file.h"

#include <QThread>
#include <QtEndian>

#include <optional>

namespace SayCommand {

namespace {

ToolResult usageError(const QString &problem)
{
    return ToolResult::failure(problem + u"; usage: " + Usage);
}

template<typename T>
void appendLittleEndian(QByteArray &bytes, T value)
{
    char encoded[sizeof(T)];
    qToLittleEndian(value, encoded);
    bytes.append(encoded, sizeof(T));
}

QByteArray waveFile(const std::vector<qint16> &samples)
{
    constexpr quint32 Rate = EspeakSynthesizer::SampleRate;
    const auto dataBytes = static_cast<quint32>(samples.size() * sizeof(qint16));
    QByteArray wave;
    wave.reserve(static_cast<qsizetype>(44 + dataBytes));
    wave.append("RIFF");
    appendLittleEndian<quint32>(wave, 36 + dataBytes);
    wave.append("WAVEfmt ");
    appendLittleEndian<quint32>(wave, 16);
    appendLittleEndian<quint16>(wave, 1); // PCM
    appendLittleEndian<quint16>(wave, 1); // mono
    appendLittleEndian<quint32>(wave, Rate);
    appendLittleEndian<quint32>(wave, Rate * 2);
    appendLittleEndian<quint16>(wave, 2);
    appendLittleEndian<quint16>(wave, 16);
    wave.append("data");
    appendLittleEndian<quint32>(wave, dataBytes);
    for (const qint16 sample : samples)
        appendLittleEndian<qint16>(wave, sample);
    return wave;
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    return run(arguments, MecabDictionary::installed());
}

ToolResult run(const QStringList &arguments, const MecabDictionary &analyserDictionary)
{
    std::optional<QString> text;
    std::optional<QString> readings;
    std::optional<QString> output;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--readings" || argument == u"-o") {
            if (i + 1 == arguments.size())
                return usageError(argument + u" needs a file name");
            std::optional<QString> &setting = argument == u"-o" ? output : readings;
            if (setting)
                return usageError(argument + u" is given twice");
            setting = arguments.at(++i);
            if (setting->isEmpty())
                return usageError(argument + u" needs a file name");
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            return usageError(u"unknown option \"" + argument + u'"');
        } else if (text) {
            return usageError(QStringLiteral("more than one text given"));
        } else {
            text = argument;
        }
    }
    if (!text)
        return usageError(QStringLiteral("no text given"));
    // Read as the voice reads it, but a list that cannot be read is an error here, not a silence.
    ReadingDictionary dictionary;
    if (readings) {
        QString problem;
        const std::optional<QByteArray> bytes =
            readInputFile(*readings, ReadingDictionary::MaxFileBytes, QStringLiteral("4 MiB"), &problem);
        if (!bytes)
            return ToolResult::failure(problem);
        dictionary = ReadingDictionary::parse(*bytes);
    }

    ToolResult result;
    for (const QString &problem : dictionary.problems())
        result.warnings.append(*readings + u": " + problem + u", skipped");
    const KanaReading reading(dictionary, analyserDictionary);
    if (!reading.hasAnalyser())
        return ToolResult::failure(analyserDictionary.missingMessage());
    // What the voice is given, after the user's readings and the front end's rules.
    const QString kana = reading.toKana(*text);

    EspeakSynthesizer *synthesizer = EspeakSynthesizer::instance();
    if (!synthesizer)
        return ToolResult::failure(QStringLiteral("espeak-ng or its Japanese voice cannot be set up"));
    const std::atomic_bool never = false;
    std::vector<qint16> samples = synthesizer->synthesize(kana, VoiceSettings::load(VoiceSettings::defaultPath()), never);
    if (output) {
        const QString problem = replaceFile(*output, waveFile(samples));
        if (!problem.isEmpty())
            return ToolResult::failure(problem);
    } else {
        PcmChannel channel;
        if (!channel.isReady())
            return ToolResult::failure(QStringLiteral("no audio device can be opened"));
        auto source = std::make_shared<std::unique_ptr<PcmSource>>(
            std::make_unique<MemoryPcmSource>(std::move(samples), EspeakSynthesizer::SampleRate, 1));
        channel.play([source] { return std::move(*source); });
        while (channel.isPlaying())
            QThread::msleep(10);
    }
    result.output = kana.toUtf8() + '\n';
    return result;
}

} // namespace SayCommand
