#include "announce/town_suffix_reading.h"

#include <array>

namespace {

// Per prefecture 1 to 47, the share in percent of the towns with a final 町 that read it マチ,
// from announce/place_readings.tsv by scripts/make-town-suffix-shares.py.
constexpr std::array<int, 47> MachiShares = {
    23, 53, 29, 52, 66, 74, 75, 32, 38, 52, 33, 25, 33, 15, 60, 76, 93, 8, 32, 62, 30, 11, 15, 18,
    6, 6, 31, 27, 15, 56, 35, 15, 39, 34, 38, 15, 28, 46, 44, 93, 83, 67, 90, 87, 46, 22, 7,
};
// A town the postal data lacks reads as most do only where nearly all do.
constexpr int Nearly = 85;

} // namespace

QString TownSuffixReading::in(int prefecture)
{
    if (prefecture < 1 || prefecture > static_cast<int>(MachiShares.size()))
        return {};
    const int machi = MachiShares[static_cast<std::size_t>(prefecture - 1)];
    if (machi >= Nearly)
        return QStringLiteral("マチ");
    if (machi <= 100 - Nearly)
        return QStringLiteral("チョー");
    return {};
}
