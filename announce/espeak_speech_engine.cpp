/*
 * Runs announcements from text to sound: the text becomes kana, the kana becomes samples, and the
 * samples play on the engine's own channel. speak(), speakWithEnglish() and the dialog's test all
 * go through speakWith(), which cancels the utterance before it and gives the new one its own
 * cancel flag. currentReading() supplies the kana converter and rebuilds it only when the reading
 * list or the prefecture has changed. What a sound needs is copied or shared into its closure, so
 * later changes to the engine's voice or reading do not reach it.
 */
#include "announce/espeak_speech_engine.h"

#include "announce/espeak_synthesizer.h"
#include "announce/kana_reading.h"
#include "announce/region_finder.h"
#include "announce/voice_settings_dialog.h"
#include "sound/memory_pcm_source.h"
#include "sound/pcm_channel.h"

#include <QCoreApplication>
#include <QFileInfo>

std::unique_ptr<EspeakSpeechEngine> EspeakSpeechEngine::create(std::function<QString()> readingsPath,
                                                               QObject *parent,
                                                               const MecabDictionary &analyserDictionary,
                                                               std::function<QStringList()> routeStopNames)
{
    // Without the dictionary every kanji would be dropped: no announcements rather than wrong ones.
    if (!analyserDictionary.exists()) {
        qWarning("%s", qUtf8Printable(QCoreApplication::translate("EspeakSpeechEngine", "announcements are unavailable: %1")
                                          .arg(analyserDictionary.missingMessage())));
        return nullptr;
    }
    EspeakSynthesizer *synthesizer = EspeakSynthesizer::instance();
    if (!synthesizer) {
        qWarning("%s", qUtf8Printable(QCoreApplication::translate(
                           "EspeakSpeechEngine", "announcements are unavailable: espeak-ng or its Japanese voice cannot be set up")));
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<EspeakSpeechEngine>(
        new EspeakSpeechEngine(*synthesizer, std::move(readingsPath), analyserDictionary,
                                                         std::move(routeStopNames), parent));
}

// Takes the installed analyser dictionary and no stop names, so the prefecture stays 0. The path
// is copied into the closure and need not outlive the call.
std::unique_ptr<EspeakSpeechEngine> EspeakSpeechEngine::create(const QString &readingsPath,
                                                               QObject *parent)
{
    return create([readingsPath] { return readingsPath; }, parent);
}

// Members are initialised in the order the header declares them, so m_voiceSettingsPath has to
// stay ahead of m_voice, which is loaded from it. m_cancelled is never null, so stop() and
// speakWith() can store into it without a test.
EspeakSpeechEngine::EspeakSpeechEngine(EspeakSynthesizer &synthesizer,
                                       std::function<QString()> readingsPath,
                                       MecabDictionary analyserDictionary,
                                       std::function<QStringList()> routeStopNames, QObject *parent)
    : QObject(parent)
    , m_synthesizer(synthesizer)
    , m_readingsPath(std::move(readingsPath))
    , m_analyserDictionary(std::move(analyserDictionary))
    , m_routeStopNames(std::move(routeStopNames))
    , m_voiceSettingsPath(VoiceSettings::defaultPath())
    , m_voice(VoiceSettings::load(m_voiceSettingsPath))
    , m_cancelled(std::make_shared<std::atomic_bool>(false))
    , m_channel(std::make_unique<PcmChannel>())
{
}

EspeakSpeechEngine::~EspeakSpeechEngine()
{
    // Sets the cancel flag first, so a synthesis still running can break off early instead of
    // holding up the teardown.
    stop();
}

void EspeakSpeechEngine::speak(const QString &text)
{
    speakWith(text, QString(), m_voice);
}

void EspeakSpeechEngine::speakWithEnglish(const QString &text, const QString &english)
{
    speakWith(text, english, m_voice);
}

void EspeakSpeechEngine::speakWith(const QString &text, const QString &english, const VoiceSettings &voice)
{
    m_cancelled->store(true);
    // A new flag, not a reset of the old one: the earlier sound still holds the old flag, and
    // clearing that would let its synthesis go on.
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    // currentReading() runs here, on the caller's thread, as the closure is made; only toKana()
    // and the synthesis wait until the closure is called. The shared pointer keeps this reading
    // alive even if a later call replaces m_reading.
    m_lastFailed = !m_channel->play(
        [synthesizer = &m_synthesizer, reading = currentReading(), cancelled = m_cancelled, text, english, voice] {
            std::vector<qint16> samples =
                synthesizer->synthesizeWithEnglish(reading->toKana(text), english, voice, *cancelled);
            return std::make_unique<MemoryPcmSource>(std::move(samples), EspeakSynthesizer::SampleRate, 1);
        });
}

QString EspeakSpeechEngine::kanaFor(const QString &text)
{
    return currentReading()->toKana(text);
}

std::shared_ptr<const KanaReading> EspeakSpeechEngine::currentReading()
{
    const QString path = m_readingsPath();
    // Taken before the list is loaded, so a file changed in between shows another time at the next
    // call and is read again. A missing file gives an invalid time, which equals the last invalid
    // one, so it does not force a rebuild on each call.
    const QDateTime time = QFileInfo(path).lastModified();
    const QStringList stopNames = m_routeStopNames ? m_routeStopNames() : QStringList();
    // The search by stop names is repeated only when the names differ from those of the last call.
    const int prefecture = stopNames == m_readStopNames
        ? m_prefecture
        : RegionFinder(PlaceNameReadings::builtIn()).prefectureOf(stopNames);
    if (!m_reading || path != m_readPath || time != m_readTime || prefecture != m_prefecture) {
        m_reading = std::make_shared<const KanaReading>(ReadingDictionary::load(path), m_analyserDictionary,
                                                        PlaceNameReadings::builtIn(), prefecture);
        m_readPath = path;
        m_readTime = time;
    }
    m_readStopNames = stopNames;
    m_prefecture = prefecture;
    return m_reading;
}

void EspeakSpeechEngine::stop()
{
    // Set before the channel is stopped, so a running synthesis sees it at its next block of
    // samples. The flag stays set until speakWith() puts a new one in its place.
    m_cancelled->store(true);
    m_channel->stop();
    m_lastFailed = false;
}

// True means that the channel refused the last utterance; stop() clears it.
bool EspeakSpeechEngine::status() const
{
    return m_lastFailed;
}

bool EspeakSpeechEngine::isSpeaking() const
{
    return m_channel->isPlaying();
}

void EspeakSpeechEngine::showSettings(QWidget *owner, const QString &caption)
{
    VoiceSettingsDialog dialog(m_voice, owner);
    dialog.setWindowTitle(caption);
    QObject::connect(&dialog, &VoiceSettingsDialog::testRequested, &dialog,
                     [this](const VoiceSettings &voice) {
                         // The test speaks with the dialog's values while m_voice keeps the old
                         // ones, so leaving the dialog without OK changes nothing.
                         speakWith(VoiceSettingsDialog::sampleSentence(), QString(), voice);
                     });
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_voice = dialog.voice();
    // The values hold for this run even when they cannot be kept for the next.
    m_voice.save(m_voiceSettingsPath);
}
