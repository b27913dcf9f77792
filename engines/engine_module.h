#pragma once

#include "engines/engines.h"

#include <QString>
#include <QStringList>

#include <future>

// The engines' module, loaded (and its voice set up) on a worker from the moment this is
// made; engines() waits for that. The module stays loaded until the process ends.
class EngineModule
{
public:
    // Where this installation or build tree keeps the module, seen from the running program.
    static QStringList installedPaths();

    explicit EngineModule(const QStringList &candidates = installedPaths());
    ~EngineModule();
    EngineModule(const EngineModule &) = delete;
    EngineModule &operator=(const EngineModule &) = delete;

    // Whether the loading has ended; never waits.
    bool isLoaded() const;
    // Null when no candidate loads; failure() then says why.
    const Engines *engines() const;
    QString failure() const;
    // Whether the module's voice could be set up.
    bool voiceReady() const;

private:
    struct Loaded
    {
        const Engines *engines = nullptr;
        QString failure;
        bool voiceReady = false;
    };
    static Loaded load(const QStringList &candidates);

    std::shared_future<Loaded> m_loaded;
};
