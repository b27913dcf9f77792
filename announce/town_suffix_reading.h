#pragma once

#include <QString>

// How a town's final 町 reads where the postal data does not know the town: マチ or チョウ as
// nearly all of the prefecture's towns read it (チョウ in Kyoto, マチ in Fukuoka), nothing where
// its towns are divided (Akita, Okayama) and the analyser's word stands.
class TownSuffixReading
{
public:
    // The reading as heard (マチ, チョー) in prefecture (JIS X 0401), empty for none.
    static QString in(int prefecture);
};
