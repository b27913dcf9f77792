#pragma once

#include <QString>

// The operating system's name as its users know it.
QString operatingSystemName();
