/*
 * Opens the module in steps, each of which leaves a fault and returns if it fails: the file's
 * shape, its version stamp, the dynamic loading, the entry function. Only past all of them is the
 * entry called and the engines pointer set.
 */
#include "engines/engines_library.h"

#include "build_version.h"
#include "engines/elf_module_file.h"
#include "engines/engines.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

EnginesLibrary::EnginesLibrary(const QString &path)
{
    // A file the loader cannot map safely, or another build's module, is never mapped.
    const ElfModuleFile file(path, EnginesVersionSection);
    if (!file.fault().isEmpty()) {
        m_fault = path + u": " + file.fault();
        return;
    }
    // Compared before dlopen, because loading already runs the module's initializers, and because
    // calls through Engines rely on both sides having the same class layout.
    if (file.stamp() != UNARIO_BUILD_VERSION) {
        const QString made = file.stamp().isEmpty()
            ? QCoreApplication::translate("EngineModule", "a module without a version")
            : QCoreApplication::translate("EngineModule", "the module of version %1").arg(QString::fromUtf8(file.stamp()));
        m_fault = QCoreApplication::translate("EngineModule", "%1: %2, not this program's %3").arg(path, made, QStringLiteral(UNARIO_BUILD_VERSION));
        return;
    }
    // RTLD_NOW makes a missing symbol fail here, with a text from dlerror, instead of at some
    // later call.
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        m_fault = QString::fromLocal8Bit(dlerror());
        return;
    }
    const auto entry = reinterpret_cast<EnginesEntry>(dlsym(module, EnginesEntryName));
    if (!entry) {
        m_fault = QCoreApplication::translate("EngineModule", "%1: not the engines' module").arg(path);
        return;
    }
    m_engines = entry();
}
