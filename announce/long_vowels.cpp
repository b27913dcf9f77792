#include "announce/long_vowels.h"

namespace {

// The vowel a katakana ends on: 'a', 'i', 'u', 'e', 'o', or 0 for ン, ッ, ー and anything else.
char vowelOf(QChar c)
{
    static const QStringView Rows[] = {
        u"アァカガサザタダナハバパマヤャラワヮ", u"イィキギシジチヂニヒビピミリヰ",
        u"ウゥクグスズツヅヌフブプムユュルヴ", u"エェケゲセゼテデネヘベペメレヱ",
        u"オォコゴソゾトドノホボポモヨョロヲ",
    };
    static constexpr char Vowels[] = {'a', 'i', 'u', 'e', 'o'};
    for (int i = 0; i < 5; ++i) {
        if (Rows[i].contains(c))
            return Vowels[i];
    }
    return 0;
}

} // namespace

namespace LongVowels {

QString marked(QStringView katakana)
{
    QString result = katakana.toString();
    for (qsizetype i = 1; i < result.size(); ++i) {
        const QChar previous = result.at(i - 1);
        const char vowel = vowelOf(previous);
        const QChar c = result.at(i);
        const bool ouOrUu = c == u'ウ' && (vowel == 'o' || vowel == 'u');
        // マエイ, サカエイ: a native word's エ before the イ of the next word.
        const bool nativeE = previous == u'エ' && i >= 2 && vowelOf(result.at(i - 2)) == 'a';
        const bool ei = c == u'イ' && vowel == 'e' && !nativeE;
        if (ouOrUu || ei)
            result[i] = u'ー';
    }
    return result;
}

} // namespace LongVowels
