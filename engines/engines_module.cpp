/*
 * The module's side of the Engines interface: each method hands its work to the espeak, SDL or
 * reading classes, so that the program reaches them through virtual calls alone. The program looks
 * up the one exported function by name and gets a single shared object from it. That object has no
 * fields; prepareVoice() does the slow set-up ahead of the first speech engine.
 */
#include "engines/engines.h"

#include "build_version.h"

#include "announce/espeak_speech_engine.h"
#include "announce/espeak_synthesizer.h"
#include "announce/place_name_readings.h"
#include "announce/stop_reading_check.h"
#include "lcd_display/written_kana.h"
#include "sound/sdl_mixer_backend.h"

namespace {

class ModuleEngines final : public Engines
{
public:
    std::unique_ptr<AudioBackend> createAudioBackend() const override { return std::make_unique<SdlMixerBackend>(); }

    std::unique_ptr<SpeechEngine> createSpeechEngine(std::function<QString()> readingsPath,
                                                     std::function<QStringList()> routeStopNames) const override
    {
        return EspeakSpeechEngine::create(std::move(readingsPath), nullptr, MecabDictionary::installed(),
                                          std::move(routeStopNames));
    }

    bool prepareVoice() const override
    {
        // The place names' table is parsed here, away from the window, before the first announcement.
        PlaceNameReadings::builtIn();
        // The voice is one shared instance, and null means it could not be set up.
        return EspeakSynthesizer::instance() != nullptr;
    }

    QStringList writtenKana(const QStringList &texts, const QString &readingsPath) const override
    {
        // The leading :: picks the free function; without it the name would find this method,
        // which would call itself.
        return ::writtenKana(texts, readingsPath);
    }

    QStringList readingDoubts(const QStringList &names,
                              const std::vector<std::pair<QString, QString>> &readings) const override
    {
        // The pairs are written out as the text of a readings list, one "writing,reading" line
        // each, so that they pass through the same parser as a list's bytes.
        QString list;
        for (const auto &[writing, reading] : readings)
            list += writing + u',' + reading + u'\n';
        const StopReadingCheck check(names, ReadingDictionary::parse(list.toUtf8()));
        QStringList doubts;
        for (const StopReadingCheck::Line &line : check.lines())
            doubts.append(StopReadingCheck::doubtsInJapanese(line.trace));
        return doubts;
    }
};

} // namespace

// In the section EnginesVersionSection names.
extern "C" __attribute__((section(".unario.version"), used)) const char unarioEnginesVersion[] = UNARIO_BUILD_VERSION;

extern "C" __attribute__((visibility("default"))) const Engines *unarioEngines()
{
    // Made on the first call, which the language guards against concurrent callers, and kept in
    // the module's memory, so the pointer is valid as long as the module stays loaded.
    static const ModuleEngines engines;
    return &engines;
}
