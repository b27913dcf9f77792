/*
 * Looks each ASCII letter up in a table of kana names in alphabetical order and joins the names
 * without a separator.
 */
#include "announce/latin_letter_reading.h"

#include <array>

namespace {

const std::array<QStringView, 26> LetterNames = {
    u"エー", u"ビー", u"シー", u"ディー", u"イー", u"エフ", u"ジー", u"エイチ", u"アイ",
    u"ジェイ", u"ケー", u"エル", u"エム", u"エヌ", u"オー", u"ピー", u"キュー", u"アール",
    u"エス", u"ティー", u"ユー", u"ブイ", u"ダブリュー", u"エックス", u"ワイ", u"ゼット",
};

} // namespace

QString LatinLetterReading::spell(QStringView letters)
{
    QString kana;
    for (const QChar c : letters) {
        // The check keeps the index within 0..25: 'j' becomes 'J', index 9, ジェイ.
        if (isLetter(c))
            kana += LetterNames[c.toUpper().unicode() - u'A'];
    }
    return kana;
}
