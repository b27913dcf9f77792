/*
 * Tests length, then digits, then the derived file name: "00012" passes as "12", "000" fails.
 */
#include "fare/route_number.h"

#include "fare/route_data.h"

#include <algorithm>

bool RouteNumber::isRouteNumber(const QString &text)
{
    return !text.isEmpty() && text.size() <= MaxDigits
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })
        && RouteData::routeFileNameOf(text) != u"0";
}
