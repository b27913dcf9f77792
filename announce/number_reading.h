#pragma once

#include <QString>
#include <QStringView>

// Numbers as a Japanese announcement reads them, in katakana with long vowels marked: alone
// (230 ニヒャクサンジュー), with the counter that follows and the sound change it brings
// (1丁目 イッチョウメ, 8分 ハップン, 3本 サンボン, 4時 ヨジ), as a decimal (1.5 イッテンゴ) and
// digit by digit (0120 ゼロイチニゼロ).
class NumberReading
{
public:
    // Values up to 16 digits, the 兆 of 9999兆.
    static constexpr int MostDigits = 16;

    // The counter read together with the number before it that text starts with, the longest
    // (丁目 before 丁); empty when none.
    static QStringView counterAt(QStringView text);

    static QString read(quint64 value);
    // counter is one counterAt() gave.
    static QString readWithCounter(quint64 value, QStringView counter);
    // whole, a point, then each digit of fraction.
    static QString readDecimal(quint64 whole, QStringView fraction);
    // Each ASCII digit on its own, as in a telephone number.
    static QString readDigits(QStringView digits);
};
