#pragma once

#include "announce/place_name_run.h"

#include <QString>

#include <vector>

// Words that read otherwise in a stop name's position than in running text: a name's final 上,
// 下 and 中 after a place are カミ, シモ and ナカ (馬屋下 マヤシモ, 団地中 ダンチナカ), not the
// suffixes ジョウ, カ and チュウ; 高 after a name before 前 or at its end is a school, コウ (朝日高前);
// 前 before a word is マエ (前新町, 駅前広場), not the prefix ゼン; 通 after a name is a street,
// ドオリ (堀川通), not ツウ or the given name トオル; a leading 上 or 下 of its own before a place is
// カミ or シモ (下撫川); 下 after a road, shrine or bridge is シタ (祇園神社下).
class StopNameWords
{
public:
    // The reading of words[i] in its position, empty where it reads as the analyser has it.
    // afterPlace: the words before it were read as a place; afterCount: the words start right
    // after a number with its counter (一丁目上).
    static QString readingAt(const std::vector<AnalysedWord> &words, std::size_t i, bool afterPlace,
                             bool afterCount);
    // Where the analyser glued a name's final 上 or 下 into a word (屋上, 部下, 木下: 高屋上 is
    // タカヤカミ), or an estate's 中 (団地中 as 団 and 地中), or its first into a word read in its Chinese reading (上表町 カミオモテマチ, not ジョウヒョウマチ), the reading of that
    // character alone, to be read apart from the rest; empty where it stays in its word.
    static QString finalReading(const std::vector<AnalysedWord> &words);
    static QString firstReading(const std::vector<AnalysedWord> &words);
    // kana, the reading of words, with a final gate's 前 read マエ where something stands before
    // the gate (福田公園北門前 …キタモンマエ, not the town's キタモンゼン).
    // The reading of words[i] where it starts with a temple's 寺 after its name in its Chinese
    // reading (大悲寺前 ダイヒジマエ, 宗入寺 ソウニュウジ), not テラ; empty elsewhere.
    static QString templeReading(const std::vector<AnalysedWord> &words, std::size_t i);
    static QString withGateFront(const std::vector<AnalysedWord> &words, QString kana);
};
