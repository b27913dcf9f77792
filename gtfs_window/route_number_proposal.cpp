/*
 * Draws a route number from the digits of a short name, or else searches upwards from 1 for a free
 * one.
 */
#include "gtfs_window/route_number_proposal.h"

#include "fare/route_number.h"
#include "gtfs/gtfs_route_writer.h"

namespace RouteNumberProposal {

QString propose(const QString &shortName, const std::function<bool(const QString &number)> &taken)
{
    QString digits;
    for (const QChar c : shortName) {
        // Full-width digits are as common as ASCII ones in Japanese route names.
        if (const int value = c.digitValue(); value >= 0 && c.category() == QChar::Number_DecimalDigit)
            digits.append(QChar(u'0' + value));
    }
    // The last digit stays: "007" becomes "7", "000" becomes "0".
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    // Returned without asking taken, so the number of an existing route can be proposed.
    if (RouteNumber::isRouteNumber(digits))
        return digits;
    int last = 1;
    for (int i = 0; i < RouteNumber::MaxDigits; ++i)
        last *= 10;
    // last is ten to the power MaxDigits and itself excluded: two digits would end the search at
    // 99.
    for (int number = 1; number < last; ++number) {
        if (const QString text = QString::number(number); !taken(text))
            return text;
    }
    return {};
}

} // namespace RouteNumberProposal
