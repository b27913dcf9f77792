#pragma once

#include "engines/engines.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

// The engines' module, loaded (and its voice set up) on the thread pool from the moment this
// is made; engines() waits for that, loaded() tells when it has ended. The module stays loaded
// until the process ends.
class EngineModule : public QObject
{
    Q_OBJECT

public:
    // Where this installation or build tree keeps the module, seen from the running program.
    static QStringList installedPaths();

    explicit EngineModule(const QStringList &candidates = installedPaths());
    ~EngineModule() override;

    // Whether the loading has ended; never waits.
    bool isLoaded() const;
    // Null when no candidate loads; failure() then says why.
    const Engines *engines() const;
    QString failure() const;
    // Whether the module's voice could be set up.
    bool voiceReady() const;

Q_SIGNALS:
    // On the thread this was made on, once the loading has ended, whatever its outcome.
    void loaded();

private:
    struct Loaded
    {
        const Engines *engines = nullptr;
        QString failure;
        bool voiceReady = false;
    };
    static Loaded load(const QStringList &candidates);

    QFuture<Loaded> m_loaded;
    QFutureWatcher<Loaded> m_watcher;
};
