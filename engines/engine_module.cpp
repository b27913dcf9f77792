/*
 * Finds and loads the engines' module on a pool thread and keeps the outcome in a future. The
 * constructor starts load(), which tries the candidate paths in order; the accessors read its one
 * result, waiting for it if they must, while the watcher passes its end on as loaded().
 */
#include "engines/engine_module.h"

#include "engines/engines_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

QStringList EngineModule::installedPaths()
{
    // The link is resolved to the program's real path and the last part dropped: /usr/bin/app
    // gives /usr/bin.
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    QStringList paths;
    for (const char *relative : {UNARIO_ENGINES_FROM_BINDIR, UNARIO_ENGINES_FROM_HELPERS})
        paths << QDir::cleanPath(folder + u'/' + QString::fromUtf8(relative) + u"/unario-engines.so");
    return paths;
}

EngineModule::EngineModule(const QStringList &candidates)
    : m_loaded(QtConcurrent::run(&EngineModule::load, candidates))
{
    // Connected before the watcher gets its future, so that a load that ends at once is still
    // reported.
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &EngineModule::loaded);
    m_watcher.setFuture(m_loaded);
}

EngineModule::~EngineModule()
{
    // The destructor blocks until the load has ended.
    m_loaded.waitForFinished();
}

const Engines *EngineModule::engines() const
{
    // Waits for the load to end. Ask isLoaded() first, or wait for loaded(), where the thread must
    // not stall.
    return m_loaded.result().engines;
}

QString EngineModule::failure() const
{
    return m_loaded.result().failure;
}

bool EngineModule::isLoaded() const
{
    return m_loaded.isFinished();
}

bool EngineModule::voiceReady() const
{
    return m_loaded.result().voiceReady;
}

EngineModule::Loaded EngineModule::load(const QStringList &candidates)
{
    QStringList failures;
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path)) {
            failures << QCoreApplication::translate("EngineModule", "%1: no such file").arg(path);
            continue;
        }
        // The library object goes at the end of this pass, but the module is not closed with it,
        // so the engines it gave stay usable.
        const EnginesLibrary library(path);
        if (!library.engines()) {
            failures << library.fault();
            continue;
        }
        const Engines *engines = library.engines();
        const bool voice = engines->prepareVoice();
        // The first module that opens ends the search, even if its voice fails. The engines are
        // then not null while failure() holds a text, so a failure alone does not mean there are
        // no engines.
        return {engines, voice ? QString() : QCoreApplication::translate("EngineModule", "the voice cannot be set up"), voice};
    }
    return {nullptr, QCoreApplication::translate("EngineModule", "cannot load the sound and voice module (%1)").arg(failures.join(u"; "))};
}
