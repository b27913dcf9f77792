/*
 * Joins the chosen digits into text, so -1, -1, 3, 0, 5 gives "305".
 */
#include "console/digit_lists.h"

QString joinedDigitListText(const QList<int> &selections)
{
    QString text;
    for (int selection : selections) {
        if (selection >= 0 && selection <= 9)
            text.append(QChar(u'0' + selection));
    }
    return text;
}
