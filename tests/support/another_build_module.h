#pragma once

#include <QByteArray>

#include "build_version.h"

// The version of another build, as long as this build's: its last character changed.
inline QByteArray anotherBuildVersion()
{
    QByteArray version(UNARIO_BUILD_VERSION);
    version.back() = version.back() == '0' ? '1' : '0';
    return version;
}

// The built engines' module as another build would have stamped it.
inline QByteArray asAnotherBuildsModule(QByteArray module)
{
    return module.replace(QByteArray(UNARIO_BUILD_VERSION), anotherBuildVersion());
}
