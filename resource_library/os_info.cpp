/*
 * Takes the name from Qt's description of the running system.
 */
#include "resource_library/os_info.h"

#include <QSysInfo>

QString operatingSystemName()
{
    return QSysInfo::prettyProductName();
}
