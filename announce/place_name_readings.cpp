#include "announce/place_name_readings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>

namespace {

constexpr int MaxPrefecture = 47;
constexpr int MaxTellingPrefectures = 5;
constexpr qsizetype MaxNameLength = 64;

// "UPN1": the form of the image below; another means a table of another build.
constexpr quint32 ImageMagic = 0x314E5055;

struct ImageHeader
{
    quint32 magic;
    quint32 readings;
    quint32 names;
    quint32 longestWriting;
};
static_assert(sizeof(ImageHeader) % alignof(PlaceNameReadings::Reading) == 0);

bool isKatakana(QStringView text)
{
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return (c >= u'\u30A1' && c <= u'\u30FA') || c == u'ー'; });
}

} // namespace

PlaceNameReadings PlaceNameReadings::parse(QByteArrayView utf8)
{
    struct Row
    {
        QStringView writing;
        QStringView kana;
        qint32 towns;
        quint64 prefectures;
    };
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

    // The header, the readings, then each name's writing once and each reading's kana.
    ImageHeader header{ImageMagic, static_cast<quint32>(rows.size()), 0, 0};
    qsizetype textUnits = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == 0 || rows[i].writing != rows[i - 1].writing) {
            ++header.names;
            textUnits += rows[i].writing.size();
        }
        textUnits += rows[i].kana.size();
        header.longestWriting = std::max(header.longestWriting, static_cast<quint32>(rows[i].writing.size()));
    }
    const qsizetype readingsBytes = static_cast<qsizetype>(rows.size() * sizeof(Reading));
    const qsizetype imageBytes = qsizetype(sizeof(ImageHeader)) + readingsBytes + textUnits * 2;
    PlaceNameReadings table;
    table.m_ownImage.resize(static_cast<std::size_t>(imageBytes + 7) / 8);
    char *const image = reinterpret_cast<char *>(table.m_ownImage.data());
    std::memcpy(image, &header, sizeof header);
    qsizetype textAt = qsizetype(sizeof(ImageHeader)) + readingsBytes;
    const auto placeText = [&](QStringView text) {
        std::memcpy(image + textAt, text.utf16(), static_cast<std::size_t>(text.size()) * 2);
        textAt += text.size() * 2;
        return textAt - text.size() * 2;
    };
    qsizetype writingAt = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const qsizetype readingAt = qsizetype(sizeof(ImageHeader)) + static_cast<qsizetype>(i * sizeof(Reading));
        if (i == 0 || rows[i].writing != rows[i - 1].writing)
            writingAt = placeText(rows[i].writing);
        const qsizetype kanaAt = placeText(rows[i].kana);
        new (image + readingAt) Reading{
            TableText(static_cast<qint32>(writingAt - readingAt - qsizetype(offsetof(Reading, writing))),
                      static_cast<qint32>(rows[i].writing.size())),
            TableText(static_cast<qint32>(kanaAt - readingAt - qsizetype(offsetof(Reading, kana))),
                      static_cast<qint32>(rows[i].kana.size())),
            rows[i].towns, rows[i].prefectures};
    }
    PlaceNameReadings parsed = ofImage(QByteArrayView(image, imageBytes));
    parsed.m_ownImage = std::move(table.m_ownImage);
    return parsed;
}

PlaceNameReadings PlaceNameReadings::ofImage(QByteArrayView image)
{
    PlaceNameReadings table;
    ImageHeader header{};
    if (image.size() < qsizetype(sizeof header) || reinterpret_cast<quintptr>(image.data()) % 8 != 0)
        return table;
    std::memcpy(&header, image.data(), sizeof header);
    const auto readingsBytes = static_cast<qsizetype>(header.readings * sizeof(Reading));
    if (header.magic != ImageMagic || image.size() < qsizetype(sizeof header) + readingsBytes)
        return table;
    table.m_image = image;
    table.m_readings = {reinterpret_cast<const Reading *>(image.data() + sizeof header), header.readings};
    table.m_names = header.names;
    table.m_longestWriting = header.longestWriting;
    return table;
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
