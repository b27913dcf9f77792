#pragma once

#include "announce/speech_engine.h"
#include "engines/engine_module.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The engines' voice, made once their module is there, so that the console's start-up does not
// wait for it. Until then, and without the module or a voice, it is silent.
class DeferredSpeechEngine : public SpeechEngine
{
public:
    // The module's getter starts its loading; readingsPath names the readings list and
    // routeStopNames gives the set route's stop names.
    DeferredSpeechEngine(std::function<const EngineModule &()> module, std::function<QString()> readingsPath,
                         std::function<QStringList()> routeStopNames);
    ~DeferredSpeechEngine() override;

    void speak(const QString &text) override;
    void speakWithEnglish(const QString &text, const QString &english) override;
    void stop() override;
    bool status() const override;
    void showSettings(QWidget *owner, const QString &caption) override;

private:
    SpeechEngine *engine();

    std::function<const EngineModule &()> m_module;
    std::function<QString()> m_readingsPath;
    std::function<QStringList()> m_routeStopNames;
    std::unique_ptr<SpeechEngine> m_engine;
    bool m_tried = false;
};
