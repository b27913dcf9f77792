#pragma once

#include <QString>

// A stop's name in Latin letters from its kana reading, in modified Hepburn, for the English
// line of the LCD and the English announcements where a route has no English name.
//
// The reading is the one a reader writes (readings.csv, the LCD's written kana), not the
// voice's pronunciation: the voice writes こうえん as コーエン and えいが as エーガ, and only the
// written form keeps えい as "ei", which modified Hepburn writes so.
//
// - おう, おお, うう and a vowel followed by ー are long vowels: one plain vowel ("Tokyo") or a
//   vowel with a macron ("Tōkyō"). ああ, いい, ええ and えい stay as they are written.
// - ん is "n" everywhere, before b, m and p too (modified Hepburn: Shinbashi, not Shimbashi),
//   and "n'" before a vowel or y (Shin'ōsaka).
// - っ doubles the consonant after it, and before ch it is t (まっちゃ matcha).
// - ぢ and づ are "ji" and "zu", を is "o".
// - A few words that follow a stop's own name are set off by a hyphen and written in lower
//   case: まえ (前) "mae", えきまえ (駅前) "ekimae", えき (駅) "eki" and いりぐち (入口) "iriguchi",
//   when at least two morae stand before them (市役所前 "Shiyakusho-mae", but 名前 "Namae").
//   Words such as ぐち, まち or ちょう are left joined: they end too many place names
//   (Yamaguchi, Honmachi).
// - Each word starts with a capital; blanks and ・ separate words. Anything that is not kana
//   stays as it is.
namespace Romanization {

enum class LongVowels { Plain, Macrons };

// kanaReading: hiragana or katakana.
QString stopName(const QString &kanaReading, LongVowels longVowels = LongVowels::Plain);

} // namespace Romanization
