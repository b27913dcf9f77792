#pragma once

#include "announce/mecab_dictionary.h"
#include "announce/speech_engine.h"
#include "announce/voice_settings.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class EspeakSynthesizer;
class KanaReading;
class PcmChannel;

// Speaks Japanese, and English after it, with espeak-ng: the text becomes kana and then samples on the sound's own
// thread, which play on a mixer channel of their own, so the caller never waits for synthesis.
class EspeakSpeechEngine : public QObject, public SpeechEngine
{
public:
    // Null, with the reason on standard error, when espeak-ng, its Japanese voice or the
    // analyser's dictionary is missing. The reading list is the file readingsPath names when a
    // text is spoken, read again when that file or its name changed; a missing one is no list.
    // Place names are read as in the prefecture the route's stops (routeStopNames, asked when a
    // text is spoken) lie in, where one stands out.
    static std::unique_ptr<EspeakSpeechEngine>
    create(std::function<QString()> readingsPath, QObject *parent = nullptr,
           const MecabDictionary &analyserDictionary = MecabDictionary::installed(),
           std::function<QStringList()> routeStopNames = {});
    static std::unique_ptr<EspeakSpeechEngine> create(const QString &readingsPath,
                                                      QObject *parent = nullptr);
    ~EspeakSpeechEngine() override;

    void speak(const QString &text) override;
    void speakWithEnglish(const QString &text, const QString &english) override;
    void stop() override;
    bool status() const override;
    // The voice dialog; OK keeps its values and writes them to voiceSettingsPath().
    void showSettings(QWidget *owner, const QString &caption) override;

    bool isSpeaking() const;
    // The kana the voice reads for text, with the reading list as it is now.
    QString kanaFor(const QString &text);
    const VoiceSettings &voice() const { return m_voice; }
    QString voiceSettingsPath() const { return m_voiceSettingsPath; }

private:
    EspeakSpeechEngine(EspeakSynthesizer &synthesizer, std::function<QString()> readingsPath,
                       MecabDictionary analyserDictionary, std::function<QStringList()> routeStopNames,
                       QObject *parent);
    void speakWith(const QString &text, const QString &english, const VoiceSettings &voice);
    std::shared_ptr<const KanaReading> currentReading();

    EspeakSynthesizer &m_synthesizer;
    std::function<QString()> m_readingsPath;
    MecabDictionary m_analyserDictionary;
    std::function<QStringList()> m_routeStopNames;
    // The list read last, with the file's name and time then, and the stops' prefecture.
    std::shared_ptr<const KanaReading> m_reading;
    QString m_readPath;
    QDateTime m_readTime;
    QStringList m_readStopNames;
    int m_prefecture = 0;
    QString m_voiceSettingsPath;
    VoiceSettings m_voice;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    bool m_lastFailed = false;
    // Last, so its sounds' threads end before what they use goes.
    std::unique_ptr<PcmChannel> m_channel;
};
