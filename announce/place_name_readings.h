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
// Searched in the form it was built in: nothing of it is sorted or converted when it is used.
class PlaceNameReadings
{
public:
    // A text of the table held as its distance from the view itself: the table's form stays the
    // same wherever it lies, so the one built with the program is searched as it is mapped. A
    // view only lives inside its table, so it is not copied.
    class TableText
    {
    public:
        TableText(qint32 offset, qint32 length)
            : m_offset(offset)
            , m_length(length)
        {
        }
        TableText(const TableText &) = delete;
        TableText &operator=(const TableText &) = delete;

        QStringView view() const
        {
            return {reinterpret_cast<const char16_t *>(reinterpret_cast<const char *>(this) + m_offset), m_length};
        }
        operator QStringView() const { return view(); }
        QString toString() const { return view().toString(); }
        qsizetype size() const { return m_length; }
        friend bool operator==(const TableText &a, const TableText &b) { return a.view() == b.view(); }
        friend bool operator==(const TableText &a, QStringView b) { return a.view() == b; }

    private:
        qint32 m_offset; // in bytes
        qint32 m_length; // in UTF-16 code units
    };

    struct Reading
    {
        TableText writing;
        TableText kana; // katakana as the postal data spells it (コウエン, not コーエン)
        qint32 towns;
        quint64 prefectures; // bit n for the prefecture of JIS X 0401 code n

        bool isIn(int prefecture) const { return prefecture > 0 && (prefectures >> prefecture & 1U) != 0; }
    };

    PlaceNameReadings() = default;
    PlaceNameReadings(const PlaceNameReadings &) = delete;
    PlaceNameReadings &operator=(const PlaceNameReadings &) = delete;
    PlaceNameReadings(PlaceNameReadings &&) = default;
    PlaceNameReadings &operator=(PlaceNameReadings &&) = default;

    // Lines "writing<TAB>reading<TAB>towns<TAB>prefecture codes, comma-separated"; lines starting
    // with # and malformed lines are skipped.
    static PlaceNameReadings parse(QByteArrayView utf8);
    // A table as image() gave it, not copied: image must outlive the table and be aligned to 8
    // bytes. One of another form or cut short gives an empty table.
    static PlaceNameReadings ofImage(QByteArrayView image);
    // The table built with the program from announce/place_readings.tsv, in its image's form:
    // mapped with the program, nothing of it is read before a name is looked up.
    static const PlaceNameReadings &builtIn();

    // The table in the form ofImage() takes: the readings in order, then their texts in UTF-16.
    QByteArrayView image() const { return m_image; }

    // The readings of a place written so, the most common first; empty for none.
    std::span<const Reading> readingsOf(QStringView writing) const;
    qsizetype longestWriting() const { return m_longestWriting; }
    // The number of names.
    qsizetype size() const { return m_names; }

private:
    struct Row
    {
        QStringView writing;
        QStringView kana;
        qint32 towns;
        quint64 prefectures;
    };
    // The image of rows sorted by writing, then the most towns first.
    static PlaceNameReadings ofRows(const std::vector<Row> &rows);

    std::vector<quint64> m_ownImage; // a parsed table's; a mapped one is not owned
    QByteArrayView m_image;
    std::span<const Reading> m_readings; // by writing, then the most towns first
    qsizetype m_longestWriting = 0;
    qsizetype m_names = 0;
};
