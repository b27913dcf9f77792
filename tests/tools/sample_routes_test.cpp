/*
 * Checks that the sample fare files parse to their last byte and hold believable routes. The
 * fixture reads one file into its own buffer and returns records that point into it; one test then
 * walks the names and ticket numbers, the other the fare table. Both run once for each listed
 * file, with the allowed number of stops as part of the parameter.
 */
#include "fare/fare_file_format.h"
#include "fare/fare_table.h"
#include "text/cp932_codec.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Both bounds are inclusive. The lower one keeps a cut-down sample from passing.
struct SampleRoute
{
    const char *file;
    int minStops;
    int maxStops;
};

// GoogleTest finds this by argument lookup and prints the file name in failures instead of the raw
// bytes of the struct.
void PrintTo(const SampleRoute &route, std::ostream *os)
{
    *os << route.file;
}

class SampleRoutes : public ::testing::TestWithParam<SampleRoute>
{
protected:
    // The records share the bytes of the file, which the fixture keeps.
    std::vector<FareFile::Record> load(const char *name)
    {
        QFile file(QStringLiteral(UNARIO_SAMPLES_DIR "/") + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        m_bytes = file.readAll();
        const std::optional<qint16> count = FareFile::readCount(m_bytes);
        EXPECT_TRUE(count.has_value());
        FareFile::Records read = FareFile::readRecords(
            QByteArrayView(m_bytes).sliced(FareFile::CountSize), count.value_or(0));
        EXPECT_EQ(read.truncatedInStop, 0);
        // Together with the check above, this rules out both a file that ends inside a stop and
        // bytes left over after the last one.
        EXPECT_EQ(FareFile::CountSize + read.bytesUsed, m_bytes.size());
        // A member of a local object is not moved implicitly on return, so without std::move the
        // vector would be copied.
        return std::move(read.records);
    }

    QByteArray m_bytes;
};

TEST_P(SampleRoutes, LoadWithPlausibleNamesAndTickets)
{
    const std::vector<FareFile::Record> stops = load(GetParam().file);
    ASSERT_GE(static_cast<int>(stops.size()), GetParam().minStops);
    ASSERT_LE(static_cast<int>(stops.size()), GetParam().maxStops);

    const Cp932Codec codec;
    bool hasShortName = false;
    bool hasScrollingName = false;
    // Starting from 0 makes the step rule cover the first stop too: its ticket can be 0 or 1, and
    // the check for at least 1 leaves 1.
    qint16 previousTicket = 0;
    for (size_t i = 0; i < stops.size(); ++i) {
        const FareFile::Record &stop = stops[i];
        const std::optional<QString> name = codec.decodeStrict(stop.name);
        ASSERT_TRUE(name.has_value()) << "stop " << i + 1;
        EXPECT_FALSE(name->isEmpty()) << "stop " << i + 1;
        // A cell of the strip holds two bytes; seven cells and more scroll.
        const qsizetype cells = (stop.name.size() + 1) / 2;
        // An odd byte still takes a cell: 12 bytes fill 6 cells, 13 bytes need 7. Each sample must
        // contain names on both sides of that limit.
        hasShortName = hasShortName || cells <= 6;
        hasScrollingName = hasScrollingName || cells >= 7;
        // Tickets start at 1 and rise by one, or stay where two stops are close together.
        const int step = stop.ticketNumber - previousTicket;
        EXPECT_TRUE(step == 0 || step == 1) << "stop " << i + 1;
        EXPECT_GE(stop.ticketNumber, 1);
        previousTicket = stop.ticketNumber;
    }
    EXPECT_TRUE(hasShortName);
    EXPECT_TRUE(hasScrollingName);
}

TEST_P(SampleRoutes, FaresAreTriangularAndGrowWithDistance)
{
    const std::vector<FareFile::Record> stops = load(GetParam().file);
    ASSERT_FALSE(stops.empty());
    // The fare for the newest ticket at the first stop serves as the minimum for the whole route.
    const qint16 base = stops.front().fares[0];
    EXPECT_GT(base, 0);
    for (size_t i = 0; i < stops.size(); ++i) {
        const FareFile::Record &stop = stops[i];
        const int issued = stop.ticketNumber;
        // Column k is the fare for ticket k and sits at index k - 1. With tickets 1 and 2 issued,
        // a row such as 190, 170, 0 fits: the older ticket costs more and unissued columns stay
        // zero.
        for (int k = 1; k <= StopRecord::FareColumnCount; ++k) {
            const qint16 fare = stop.fares[static_cast<size_t>(k - 1)];
            if (k > issued) {
                EXPECT_EQ(fare, 0) << "stop " << i + 1 << " column " << k;
                continue;
            }
            EXPECT_GE(fare, base) << "stop " << i + 1 << " column " << k;
            EXPECT_EQ(fare % 10, 0) << "stop " << i + 1 << " column " << k;
            // Boarding further back costs at least as much.
            if (k < issued) {
                // Index k is column k + 1, the next newer ticket. The guard k < issued keeps the
                // comparison away from the zero columns.
                EXPECT_GE(fare, stop.fares[static_cast<size_t>(k)])
                    << "stop " << i + 1 << " column " << k;
            }
            // Riding on to a later stop costs at least as much.
            if (i > 0 && k <= stops[i - 1].ticketNumber) {
                EXPECT_GE(fare, stops[i - 1].fares[static_cast<size_t>(k - 1)])
                    << "stop " << i + 1 << " column " << k;
            }
        }
        // Holders of the newest ticket pay the minimum fare at every stop.
        EXPECT_EQ(stop.fares[static_cast<size_t>(issued - 1)], base) << "stop " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Routes, SampleRoutes,
    ::testing::Values(SampleRoute{"12.hy3", 25, 35}, SampleRoute{"305.hy3", 61, FareTable::Size}),
    [](const auto &info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the extension
        // is cut at the dot: 12.hy3 becomes Route12.
        return "Route"
            + std::string(info.param.file).substr(0, std::string(info.param.file).find('.'));
    });

} // namespace
