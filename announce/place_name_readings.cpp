#include "announce/place_name_readings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <type_traits>

namespace {

constexpr int MaxPrefecture = 47;
constexpr int MaxTellingPrefectures = 5;
constexpr qsizetype MaxNameLength = 64;

bool isKatakana(QStringView text)
{
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return (c >= u'\u30A1' && c <= u'\u30FA') || c == u'ー'; });
}

} // namespace

PlaceNameReadings PlaceNameReadings::parse(QByteArrayView utf8)
{
    const QString text = QString::fromUtf8(utf8);
    std::vector<Row> rows;
    for (const QStringView line : QStringView(text).tokenize(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        const qsizetype firstTab = line.indexOf(u'\t');
        const qsizetype secondTab = firstTab < 0 ? -1 : line.indexOf(u'\t', firstTab + 1);
        const qsizetype thirdTab = secondTab < 0 ? -1 : line.indexOf(u'\t', secondTab + 1);
        if (firstTab <= 0 || thirdTab < 0)
            continue;
        const QStringView kana = line.mid(firstTab + 1, secondTab - firstTab - 1);
        bool counted = false;
        const int towns = line.mid(secondTab + 1, thirdTab - secondTab - 1).toInt(&counted);
        if (!isKatakana(kana) || !counted || towns <= 0)
            continue;
        quint64 prefectures = 0;
        for (const QStringView code : line.mid(thirdTab + 1).trimmed().tokenize(u',', Qt::SkipEmptyParts)) {
            const int prefecture = code.toInt();
            if (prefecture >= 1 && prefecture <= MaxPrefecture)
                prefectures |= quint64(1) << prefecture;
        }
        rows.push_back({line.left(firstTab), kana, towns, prefectures});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        const int order = a.writing.compare(b.writing);
        return order != 0 ? order < 0 : a.towns > b.towns;
    });

    return ofRows(rows);
}

std::span<const PlaceNameReadings::Reading> PlaceNameReadings::readingsOf(QStringView writing) const
{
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

int PlaceNameReadings::likeliestPrefecture(const QStringList &names) const
{
    std::array<double, MaxPrefecture + 1> score{};
    for (const QString &fullName : names) {
        // A stop name may hold up to 65535 bytes; its places stand at its start.
        const QStringView name = QStringView(fullName).left(MaxNameLength);
        for (qsizetype start = 0; start < name.size(); ++start) {
            for (qsizetype length = 2; length <= m_longestWriting && start + length <= name.size(); ++length) {
                quint64 prefectures = 0;
                for (const Reading &reading : readingsOf(name.mid(start, length)))
                    prefectures |= reading.prefectures;
                // A name found all over the country tells nothing of where the route is.
                const int count = std::popcount(prefectures);
                if (count > MaxTellingPrefectures)
                    continue;
                for (int prefecture = 1; count > 0 && prefecture <= MaxPrefecture; ++prefecture) {
                    if (prefectures >> prefecture & 1U)
                        score[prefecture] += 1.0 / count;
                }
            }
        }
    }
    const auto best = std::max_element(score.begin(), score.end());
    double second = 0;
    for (auto it = score.begin(); it != score.end(); ++it) {
        if (it != best)
            second = std::max(second, *it);
    }
    // Two places' worth at least, and half as much again as the next prefecture.
    return *best >= 2 && *best >= 1.5 * second ? static_cast<int>(best - score.begin()) : 0;
}
