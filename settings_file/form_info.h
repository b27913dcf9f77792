#pragma once

#include <QtGlobal>

// The main window's place as the settings file keeps it, in twips.
struct FormInfo
{
    qint32 FormLeft = 0;
    qint32 FormTop = 0;
};
