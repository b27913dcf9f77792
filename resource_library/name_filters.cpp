/*
 * Splits the filter at its NULs into description and pattern pairs and rewrites each pattern so
 * that it matches either case.
 */
#include "resource_library/name_filters.h"

namespace {

QString caseBlindPattern(QStringView pattern)
{
    QString blind;
    for (const QChar c : pattern) {
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        // Characters without case stay bare, so "*.wav" becomes "*.[wW][aA][vV]".
        if (lower == upper)
            blind += c;
        else
            blind += u'[' + QString(lower) + upper + u']';
    }
    return blind;
}

QString caseBlindPatterns(QStringView patterns)
{
    QStringList blind;
    for (const QStringView pattern : patterns.split(u';', Qt::SkipEmptyParts)) {
        if (const QStringView trimmed = pattern.trimmed(); !trimmed.isEmpty())
            blind << caseBlindPattern(trimmed);
    }
    return blind.join(u' ');
}

} // namespace

QStringList toQtNameFilters(QStringView filter)
{
    const QList<QStringView> items = filter.split(u'\0');
    QStringList filters;
    // The bound asks for a whole pair. "A\0*.a\0\0" splits into "A", "*.a" and two empty texts,
    // and the empty description ends the loop.
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        const QStringView description = items[i];
        if (description.isEmpty())
            break;
        if (const QString patterns = caseBlindPatterns(items[i + 1]); !patterns.isEmpty())
            filters << description.toString() + u" (" + patterns + u')';
    }
    return filters;
}
