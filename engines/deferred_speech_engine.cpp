/*
 * Passes speech commands on to an engine that is made at the first of them, so constructing this
 * object does not ask for the module. The commands reach the engine through engine() and do
 * nothing when there is none.
 */
#include "engines/deferred_speech_engine.h"

DeferredSpeechEngine::DeferredSpeechEngine(std::function<const EngineModule &()> module,
                                           std::function<QString()> readingsPath,
                                           std::function<QStringList()> routeStopNames)
    : m_module(std::move(module))
    , m_readingsPath(std::move(readingsPath))
    , m_routeStopNames(std::move(routeStopNames))
{
}

DeferredSpeechEngine::~DeferredSpeechEngine() = default;

SpeechEngine *DeferredSpeechEngine::engine()
{
    if (!m_tried) {
        // Set before the attempt, so a failure is remembered and later commands do not ask the
        // module again.
        m_tried = true;
        const EngineModule &module = m_module();
        if (const Engines *engines = module.engines(); engines && module.voiceReady())
            m_engine = engines->createSpeechEngine(m_readingsPath, m_routeStopNames);
    }
    return m_engine.get();
}

void DeferredSpeechEngine::speak(const QString &text)
{
    if (SpeechEngine *voice = engine())
        voice->speak(text);
}

void DeferredSpeechEngine::speakWithEnglish(const QString &text, const QString &english)
{
    if (SpeechEngine *voice = engine())
        voice->speakWithEnglish(text, english);
}

void DeferredSpeechEngine::stop()
{
    if (SpeechEngine *voice = engine())
        voice->stop();
}

bool DeferredSpeechEngine::status() const
{
    // Reads m_engine directly, so asking for the status never makes the engine; before the first
    // command the answer is false.
    return m_engine && m_engine->status();
}

void DeferredSpeechEngine::showSettings(QWidget *owner, const QString &caption)
{
    if (SpeechEngine *voice = engine())
        voice->showSettings(owner, caption);
}
