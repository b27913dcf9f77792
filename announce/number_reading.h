#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Numbers as a Japanese announcement reads them, in katakana with long vowels marked: alone
// (230 ニヒャクサンジュー), with the counter that follows and the sound change it brings
// (1丁目 イッチョウメ, 8分 ハップン, 3本 サンボン, 4時 ヨジ), as a decimal (1.5 イッテンゴ) and
// digit by digit (0120 ゼロイチニゼロ).
class NumberReading
{
public:
    // Larger values are read digit by digit.
    static constexpr quint64 Largest = 9'999'999'999'999'999ULL;

    // The counters read together with the number before them.
    static const QStringList &counters();
    // The counter among counters() that text starts with, the longest; empty when none.
    static QStringView counterAt(QStringView text);

    static QString read(quint64 value);
    // counter is one of counters().
    static QString readWithCounter(quint64 value, QStringView counter);
    // whole, a point, then each digit of fraction.
    static QString readDecimal(quint64 whole, QStringView fraction);
    // Each ASCII digit on its own, as in a telephone number.
    static QString readDigits(QStringView digits);
};
