#pragma once

#include <QByteArray>
#include <QString>

// A shared object's file as the loader would map it, looked at before it is: a file cut short
// maps pages past its end, and the first touch of one ends the process with SIGBUS. Reads the
// headers and two sections only, each read bounded.
class ElfModuleFile
{
public:
    // stampSection names the section whose text stamp() gives.
    ElfModuleFile(const QString &path, const QByteArray &stampSection);

    // Empty when every segment and the section headers lie inside the file; else what is wrong.
    const QString &fault() const;
    // The stamp section's text up to its first NUL; empty without that section or with a fault.
    const QByteArray &stamp() const;

private:
    QString read(const QString &path, const QByteArray &stampSection);

    QString m_fault;
    QByteArray m_stamp;
};
