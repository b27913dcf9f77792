#pragma once

#include <QString>
#include <QStringView>

// A reading written as it is spelled (こうえん, けいさつ, ゆうびん) turned into the long vowels
// Japanese pronounces there (コーエン, ケーサツ, ユービン), since the voice reads ウ and イ as
// vowels of their own. A bare エ after an ア-row sound keeps its イ (マエイリグチ: 前 + 入口).
namespace LongVowels {

// Katakana in, katakana out; anything that is not katakana stays.
QString marked(QStringView katakana);

} // namespace LongVowels
