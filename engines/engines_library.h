#pragma once

#include <QString>

class Engines;

// The engines' module opened from its file, once the file is known to be whole and of this
// build (ElfModuleFile): every symbol bound at once, beside the window thread, and none leaking
// into the program's. The module stays loaded until the process ends.
class EnginesLibrary
{
public:
    explicit EnginesLibrary(const QString &path);

    // Null when the file is not this build's engines' module; fault() then says why.
    const Engines *engines() const { return m_engines; }
    const QString &fault() const { return m_fault; }

private:
    const Engines *m_engines = nullptr;
    QString m_fault;
};
