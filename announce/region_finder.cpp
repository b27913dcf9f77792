#include "announce/region_finder.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr int MaxPrefecture = 47;
// A place found in more prefectures than this tells nothing of where the route is.
constexpr int MaxTellingPrefectures = 6;
// How far the likeliest prefecture leads the next: a route of 30 stops tells its region plainly.
constexpr double Lead = 1.1;
// A stop name may hold up to 65535 bytes; its places stand at its start.
constexpr qsizetype MaxNameLength = 64;

} // namespace

RegionFinder::RegionFinder(const PlaceNameReadings &places)
    : m_places(places)
{
}

int RegionFinder::prefectureOf(const QStringList &names) const
{
    std::array<double, MaxPrefecture + 1> score{};
    for (const QString &fullName : names) {
        const QStringView name = QStringView(fullName).left(MaxNameLength);
        qsizetype coveredTo = 0;
        for (qsizetype start = 0; start < name.size(); ++start) {
            const qsizetype longest = std::min(m_places.longestWriting(), name.size() - start);
            for (qsizetype length = longest; length >= 2; --length) {
                if (start + length <= coveredTo)
                    break;
                quint64 prefectures = 0;
                for (const PlaceNameReadings::Reading &reading : m_places.readingsOf(name.mid(start, length)))
                    prefectures |= reading.prefectures;
                const int count = std::popcount(prefectures);
                if (count == 0)
                    continue;
                coveredTo = start + length;
                if (count > MaxTellingPrefectures)
                    break;
                for (int prefecture = 1; prefecture <= MaxPrefecture; ++prefecture) {
                    if (prefectures >> prefecture & 1U)
                        score[prefecture] += static_cast<double>(length - 1) / count;
                }
                break;
            }
        }
    }
    const auto best = std::max_element(score.begin(), score.end());
    double second = 0;
    for (auto it = score.begin(); it != score.end(); ++it) {
        if (it != best)
            second = std::max(second, *it);
    }
    // Two places' worth at least.
    return *best >= 2 && *best >= Lead * second ? static_cast<int>(best - score.begin()) : 0;
}
