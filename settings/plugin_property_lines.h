#pragma once

#include "resource_library/plg_info.h"

#include <QStringList>

// What a ticket plug-in can print, one line each as the properties list shows them: six lines,
// ten when it prints bar codes.
QStringList pluginPropertyLines(const PlgInfo &info);
