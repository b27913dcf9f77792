/*
 * Joins year, month and day with slashes, zero-padding month and day to two digits.
 */
#include "settings/fixed_date_text.h"

namespace {

QString twoDigits(quint16 value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

QString fixedDateText(const SystemTime &date)
{
    return QString::number(date.wYear) + u'/' + twoDigits(date.wMonth) + u'/' + twoDigits(date.wDay);
}
