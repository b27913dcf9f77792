#include "engines/engines_library.h"

#include "build_version.h"
#include "engines/elf_module_file.h"
#include "engines/engines.h"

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
    if (file.stamp() != UNARIO_BUILD_VERSION) {
        const QString made = file.stamp().isEmpty() ? QStringLiteral("a module without a version")
                                                    : u"the module of version " + QString::fromUtf8(file.stamp());
        m_fault = path + u": " + made + u", not this program's " + QStringLiteral(UNARIO_BUILD_VERSION);
        return;
    }
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        m_fault = QString::fromLocal8Bit(dlerror());
        return;
    }
    const auto entry = reinterpret_cast<EnginesEntry>(dlsym(module, EnginesEntryName));
    if (!entry) {
        m_fault = path + u": not the engines' module";
        return;
    }
    m_engines = entry();
}
