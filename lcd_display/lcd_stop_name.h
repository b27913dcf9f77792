#pragma once

#include <QString>
#include <QStringList>

// A stop's name in the forms the guidance screen takes turns with: as written, in kana and in
// English, each where it is known and differs from those before it.
struct LcdStopName
{
    QString written;
    QString kana; // hiragana
    QString english;

    QStringList forms() const;
    // The form shown at a turn of the alternation; every name starts at its written form.
    QString formAt(int turn) const;

    friend bool operator==(const LcdStopName &, const LcdStopName &) = default;
};
