/*
 * Packs the readings of place names into one flat block of memory, and opens such a block again
 * without copying it. ofRows measures the rows, fills a buffer of its own and passes it to
 * ofImage, so a table just built goes through the same checks as one that was stored. Each record
 * finds its text by a distance counted from its own field, so the block works at any address that
 * is a multiple of 8.
 */
#include "announce/place_name_readings.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

// The table's image: a header, the readings in their order, then each name's writing once and
// each reading's kana, in UTF-16.

namespace {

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

} // namespace

PlaceNameReadings PlaceNameReadings::ofRows(const std::vector<Row> &rows)
{
    ImageHeader header{ImageMagic, static_cast<quint32>(rows.size()), 0, 0};
    qsizetype textUnits = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Only the row before is compared, so rows of one writing must stand together; a writing
        // that came back later would be counted and stored again.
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
    // Rounded up to whole units of 8 bytes: 74 bytes take (74 + 7) / 8 = 10 units.
    table.m_ownImage.resize(static_cast<std::size_t>(imageBytes + 7) / 8);
    char *const image = reinterpret_cast<char *>(table.m_ownImage.data());
    std::memcpy(image, &header, sizeof header);
    qsizetype textAt = qsizetype(sizeof(ImageHeader)) + readingsBytes;
    const auto placeText = [&](QStringView text) {
        std::memcpy(image + textAt, text.utf16(), static_cast<std::size_t>(text.size()) * 2);
        textAt += text.size() * 2;
        // textAt has moved past the text by now; the caller needs where it began.
        return textAt - text.size() * 2;
    };
    qsizetype writingAt = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const qsizetype readingAt = qsizetype(sizeof(ImageHeader)) + static_cast<qsizetype>(i * sizeof(Reading));
        if (i == 0 || rows[i].writing != rows[i - 1].writing)
            writingAt = placeText(rows[i].writing);
        const qsizetype kanaAt = placeText(rows[i].kana);
        new (image + readingAt) Reading{
            // A text at byte 400 whose field stands at byte 40 is kept as 360.
            TableText(static_cast<qint32>(writingAt - readingAt - qsizetype(offsetof(Reading, writing))),
                      static_cast<qint32>(rows[i].writing.size())),
            TableText(static_cast<qint32>(kanaAt - readingAt - qsizetype(offsetof(Reading, kana))),
                      static_cast<qint32>(rows[i].kana.size())),
            rows[i].towns, rows[i].prefectures};
    }
    PlaceNameReadings parsed = ofImage(QByteArrayView(image, imageBytes));
    // The views set by ofImage point into this buffer, so it is moved along with them; a copy
    // would lie at another address.
    parsed.m_ownImage = std::move(table.m_ownImage);
    return parsed;
}

PlaceNameReadings PlaceNameReadings::ofImage(QByteArrayView image)
{
    PlaceNameReadings table;
    ImageHeader header{};
    // The records are read in place, hence the alignment; an image that is too short or misaligned
    // gives an empty table.
    if (image.size() < qsizetype(sizeof header) || reinterpret_cast<quintptr>(image.data()) % 8 != 0)
        return table;
    std::memcpy(&header, image.data(), sizeof header);
    const auto readingsBytes = static_cast<qsizetype>(header.readings * sizeof(Reading));
    if (header.magic != ImageMagic || image.size() < qsizetype(sizeof header) + readingsBytes)
        return table;
    table.m_image = image;
    // These records stay in the caller's memory, which must outlive the table.
    table.m_readings = {reinterpret_cast<const Reading *>(image.data() + sizeof header), header.readings};
    table.m_names = header.names;
    table.m_longestWriting = header.longestWriting;
    return table;
}

