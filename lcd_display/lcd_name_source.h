#pragma once

#include "lcd_display/lcd_stop_name.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The forms of a route's stop names for the guidance screen, from the folder that holds the
// announcements: the kana of readings.csv, else what the voice's analyser reads, and the
// English names of the English names file, else the kana in Latin letters. Slow (the analyser's dictionary loads): run it
// beside the window thread.
namespace LcdNameSource {

// The kana of each text with the readings list at readingsPath (writtenKana); the analyser
// lives with the voice, in the engines' module of the program.
using KanaOf = std::function<QStringList(const QStringList &texts, const QString &readingsPath)>;

// A kana that is no reading (the analyser gave a word back as written) is left out.
std::vector<LcdStopName> namesOf(const QStringList &written, const QString &folderWithSeparator,
                                 const KanaOf &kanaOf);

// The folder the voice reads readings.csv from: the announcements' folder of the options, else
// the fare folder (both empty: the folder the program started in), with its separator.
QString folderOf(const QString &announcementFolder, const QString &fareFolder);

// Katakana become hiragana; the long vowel mark and everything else stay.
QString toHiragana(QStringView text);

} // namespace LcdNameSource
