#pragma once

#include <QList>
#include <QString>

// The route or section text of the digit lists: each list's chosen digit left to right, a list
// with nothing chosen (-1) adding nothing.
QString joinedDigitListText(const QList<int> &selections);
