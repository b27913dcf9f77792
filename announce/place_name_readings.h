#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>
#include <vector>

// How Japan's place names are read: prefectures, cities, towns and the parts of towns that stops
// are named after, each reading with the number of towns that read it so and their prefectures.
// The table built in comes from Japan Post's postal-code data (announce/place_readings.tsv); the
// analyser's dictionary knows few of these names, and reads 八橋 or 茨島 as common words.
class PlaceNameReadings
{
public:
    struct Reading
    {
        QStringView writing;
        QStringView kana; // katakana as the postal data spells it (コウエン, not コーエン)
        int towns;
        quint64 prefectures; // bit n for the prefecture of JIS X 0401 code n

        bool isIn(int prefecture) const { return prefecture > 0 && (prefectures >> prefecture & 1U) != 0; }
    };

    PlaceNameReadings() = default;
    // Views into the table's own text: not copied.
    PlaceNameReadings(const PlaceNameReadings &) = delete;
    PlaceNameReadings &operator=(const PlaceNameReadings &) = delete;
    PlaceNameReadings(PlaceNameReadings &&) = default;
    PlaceNameReadings &operator=(PlaceNameReadings &&) = default;

    // Lines "writing<TAB>reading<TAB>towns<TAB>prefecture codes, comma-separated"; lines starting
    // with # and malformed lines are skipped.
    static PlaceNameReadings parse(QByteArrayView utf8);
    // The table built in, parsed at its first use; that takes a frame or more, so the voice's
    // preparation asks for it first, away from the window.
    static const PlaceNameReadings &builtIn();

    // The readings of a place written so, the most common first; empty for none.
    std::span<const Reading> readingsOf(QStringView writing) const;
    qsizetype longestWriting() const { return m_longestWriting; }
    // The number of names.
    qsizetype size() const { return m_names; }

private:
    QString m_text;
    std::vector<Reading> m_readings; // by writing, then the most towns first
    qsizetype m_longestWriting = 0;
    qsizetype m_names = 0;
};
