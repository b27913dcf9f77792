/*
 * Turns the tab-separated list of place names into a sorted table and looks names up in it.
 * parse() drops malformed lines, sorts the rest and hands them to ofRows(); readingsOf() then
 * searches by halves. Both compare writings by the same QStringView order, which must stay so or
 * names would not be found.
 */
#include "announce/place_name_readings.h"

#include <algorithm>
#include <type_traits>

namespace {

constexpr int MaxPrefecture = 47;

bool isKatakana(QStringView text)
{
    // The range takes in the small kana and ends before the middle dot ・; the long vowel mark ー
    // lies beyond it and is allowed separately.
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return (c >= u'\u30A1' && c <= u'\u30FA') || c == u'ー'; });
}

} // namespace

PlaceNameReadings PlaceNameReadings::parse(QByteArrayView utf8)
{
    // The rows hold views into this string, so it has to live until ofRows() has returned.
    const QString text = QString::fromUtf8(utf8);
    std::vector<Row> rows;
    for (const QStringView line : QStringView(text).tokenize(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        const qsizetype firstTab = line.indexOf(u'\t');
        const qsizetype secondTab = firstTab < 0 ? -1 : line.indexOf(u'\t', firstTab + 1);
        const qsizetype thirdTab = secondTab < 0 ? -1 : line.indexOf(u'\t', secondTab + 1);
        // Rejects an empty writing as well as a missing tab: each failed search passes -1 on to
        // thirdTab.
        if (firstTab <= 0 || thirdTab < 0)
            continue;
        const QStringView kana = line.mid(firstTab + 1, secondTab - firstTab - 1);
        bool counted = false;
        const int towns = line.mid(secondTab + 1, thirdTab - secondTab - 1).toInt(&counted);
        if (!isKatakana(kana) || !counted || towns <= 0)
            continue;
        // One bit for each code: "2,5" gives 4 + 32 = 36. A code that is not a number turns to 0
        // and is left out, but the row stays.
        quint64 prefectures = 0;
        for (const QStringView code : line.mid(thirdTab + 1).trimmed().tokenize(u',', Qt::SkipEmptyParts)) {
            const int prefecture = code.toInt();
            if (prefecture >= 1 && prefecture <= MaxPrefecture)
                prefectures |= quint64(1) << prefecture;
        }
        rows.push_back({line.left(firstTab), kana, towns, prefectures});
    }
    // Rows with the same writing and number of towns keep the order of the text.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        const int order = a.writing.compare(b.writing);
        return order != 0 ? order < 0 : a.towns > b.towns;
    });

    return ofRows(rows);
}

std::span<const PlaceNameReadings::Reading> PlaceNameReadings::readingsOf(QStringView writing) const
{
    // equal_range compares in both directions, reading with name and name with reading, so the
    // comparison tells by type which side is the table's.
    const auto [first, last] = std::equal_range(
        m_readings.begin(), m_readings.end(), writing,
        [](const auto &a, const auto &b) {
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, Reading>)
                return a.writing.view().compare(b) < 0;
            else
                return a.compare(b.writing.view()) < 0;
        });
    return {first, last};
}
