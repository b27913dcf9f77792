#pragma once

#include <QStringList>

// The numbering-style list's entries in style order: "1,2,3... 60 （既定の表示）" and on.
QStringList numberingStyleEntries();
// "1" to last, the entries of the cell and column lists.
QStringList numberEntries(int last);
// The stop-name font list's entries in FontMode order.
QStringList fontModeEntries();
