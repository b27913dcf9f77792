#include "engines/engine_module.h"

#include "build_version.h"
#include "engines/elf_module_file.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

QStringList EngineModule::installedPaths()
{
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    QStringList paths;
    for (const char *relative : {UNARIO_ENGINES_FROM_BINDIR, UNARIO_ENGINES_FROM_HELPERS})
        paths << QDir::cleanPath(folder + u'/' + QString::fromUtf8(relative) + u"/unario-engines.so");
    return paths;
}

EngineModule::EngineModule(const QStringList &candidates)
    : m_loaded(std::async(std::launch::async, &EngineModule::load, candidates).share())
{
}

EngineModule::~EngineModule()
{
    m_loaded.wait();
}

const Engines *EngineModule::engines() const
{
    return m_loaded.get().engines;
}

QString EngineModule::failure() const
{
    return m_loaded.get().failure;
}

bool EngineModule::isLoaded() const
{
    return m_loaded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool EngineModule::voiceReady() const
{
    return m_loaded.get().voiceReady;
}

EngineModule::Loaded EngineModule::load(const QStringList &candidates)
{
    QStringList failures;
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path)) {
            failures << path + u": no such file";
            continue;
        }
        // A file the loader cannot map safely, or another build's module, is never mapped.
        const ElfModuleFile file(path, EnginesVersionSection);
        if (!file.fault().isEmpty()) {
            failures << path + u": " + file.fault();
            continue;
        }
        if (file.stamp() != UNARIO_BUILD_VERSION) {
            const QString made = file.stamp().isEmpty() ? QStringLiteral("a module without a version")
                                                        : u"the module of version " + QString::fromUtf8(file.stamp());
            failures << path + u": " + made + u", not this program's " + QStringLiteral(UNARIO_BUILD_VERSION);
            continue;
        }
        // Every symbol bound here, beside the window thread, and none leaking into the program's.
        void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            failures << QString::fromLocal8Bit(dlerror());
            continue;
        }
        const auto entry = reinterpret_cast<EnginesEntry>(dlsym(module, EnginesEntryName));
        if (!entry) {
            failures << path + u": not the engines' module";
            continue;
        }
        const Engines *engines = entry();
        const bool voice = engines->prepareVoice();
        return {engines, voice ? QString() : QStringLiteral("the voice cannot be set up"), voice};
    }
    return {nullptr, u"cannot load the sound and voice module (" + failures.join(u"; ") + u')'};
}
