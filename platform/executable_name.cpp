#include "platform/executable_name.h"

#include <QCoreApplication>
#include <QFileInfo>

// Only the last suffix is cut: "a.b.exe" gives "a.b".
QString executableBaseName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}
