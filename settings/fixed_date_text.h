#pragma once

#include "resource_library/system_time.h"

#include <QString>

// The fixed ticket date as the dialog shows it and the plug-ins receive it: 2024/03/05.
QString fixedDateText(const SystemTime &date);
