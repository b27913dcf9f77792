/*
 * Fills in two environment variables that Qt reads, each only while it is unset or empty.
 */
#include "tools/offscreen_environment.h"

#include <QFile>

OffscreenEnvironment::OffscreenEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtimeFolder.path()));
}
