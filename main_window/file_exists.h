#pragma once

#include <QString>

// True when path names an ordinary file that is there: not empty, no wildcards, not a folder,
// not hidden.
bool fileExists(const QString &path);
