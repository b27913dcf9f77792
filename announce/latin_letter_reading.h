#pragma once

#include <QString>
#include <QStringView>

// Latin letters spelled in katakana as Japanese announcements say them (JR ジェイアール,
// IC アイシー, NHK エヌエイチケー), so the voice never switches to English.
class LatinLetterReading
{
public:
    static bool isLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
    // Each ASCII letter by its name; anything else is left out.
    static QString spell(QStringView letters);
};
