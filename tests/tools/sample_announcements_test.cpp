/*
 * Holds sample files on disk to each other and to fixed limits. For a route, the stop names
 * decoded from its .hy3 file are the expected values, and the announcement list loaded from the
 * matching tp.csv is compared with them entry by entry, so the two files have to change together.
 * The chime test stands apart: it checks the wave header at fixed offsets first, because the later
 * length and loudness sums rely on it.
 */
#include "announce/announcement_list.h"
#include "fare/fare_file_format.h"
#include "text/cp932_codec.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString samplePath(const QString &name)
{
    return QStringLiteral(UNARIO_SAMPLES_DIR "/") + name;
}

QByteArray readSample(const QString &name)
{
    QFile file(samplePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

QStringList stopNames(const QString &route)
{
    const QByteArray bytes = readSample(route + u".hy3");
    const std::optional<qint16> count = FareFile::readCount(bytes);
    const FareFile::Records read = FareFile::readRecords(
        QByteArrayView(bytes).sliced(FareFile::CountSize), count.value_or(0));
    const Cp932Codec codec;
    QStringList names;
    for (const FareFile::Record &stop : read.records)
        names.append(codec.decode(stop.name));
    return names;
}

class SampleAnnouncements : public ::testing::TestWithParam<QString>
{
};

// Each "送り" after the opening line steps to the stop it names, ending on the terminus.
TEST_P(SampleAnnouncements, NameEveryStopOfTheRouteInOrder)
{
    const QString route = GetParam();
    const QStringList stops = stopNames(route);
    // Three stops are the least that give the loop below a turn: entry 1 opens, entry 2 names the
    // second stop, entry 3 the terminus.
    ASSERT_GE(stops.size(), 3);
    AnnouncementList list;
    ASSERT_TRUE(list.load(samplePath(route + u"tp.csv")));
    ASSERT_EQ(list.count(), stops.size());
    EXPECT_EQ(list.advanceFlag(1), 0);
    EXPECT_TRUE(list.entry(1)->Text.contains(stops.back() + u"行き"))
        << list.entry(1)->Text.toStdString();
    // Entries count from 1 and the list of names from 0, so entry 2 is compared with stops.at(1).
    // The last entry is left out because its wording and sound flag differ.
    for (int stop = 2; stop < stops.size(); ++stop) {
        EXPECT_EQ(list.entry(stop)->Text, u"次は、" + stops.at(stop - 1) + u"です。");
        EXPECT_EQ(list.advanceFlag(stop), 1);
        EXPECT_EQ(list.soundFlag(stop), 1);
    }
    EXPECT_EQ(list.entry(list.count())->Text, u"終点、" + stops.back() + u"です。");
    EXPECT_EQ(list.advanceFlag(list.count()), 1);
    EXPECT_EQ(list.soundFlag(list.count()), 3);
    EXPECT_TRUE(readSample(route + u"tp.csv").endsWith("\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Routes, SampleAnnouncements, ::testing::Values(u"12"_s, u"305"_s),
                         [](const auto &info) { return info.param.toStdString(); });

TEST(SampleChimes, AreShortAudible16BitWaves)
{
    for (const QString &name : {u"chime1.wav"_s, u"chime2.wav"_s, u"chime3.wav"_s}) {
        const QByteArray wave = readSample(name);
        // Stops the test before the header reads, which use fixed offsets without a check of their
        // own.
        ASSERT_GT(wave.size(), 44) << name.toStdString();
        EXPECT_TRUE(wave.startsWith("RIFF") && wave.mid(8, 8) == "WAVEfmt ");
        const auto at16 = [&wave](int offset) {
            return qFromLittleEndian<qint16>(wave.constData() + offset);
        };
        const auto at32 = [&wave](int offset) {
            return qFromLittleEndian<quint32>(wave.constData() + offset);
        };
        EXPECT_EQ(at16(22), 1) << "mono";
        EXPECT_TRUE(at32(24) == 22050 || at32(24) == 44100);
        EXPECT_EQ(at16(34), 16);
        ASSERT_EQ(wave.mid(36, 4), "data");
        const quint32 dataBytes = at32(40);
        // The data must end exactly where the file does, which also keeps the sample loop inside
        // the array.
        ASSERT_EQ(qsizetype(44 + dataBytes), wave.size());
        // Two bytes make one mono sample: 44100 bytes at 22050 Hz last 1.0 second.
        const double seconds = dataBytes / 2.0 / at32(24);
        EXPECT_GT(seconds, 0.5);
        EXPECT_LT(seconds, 3.0);
        int peak = 0;
        for (quint32 i = 0; i < dataBytes; i += 2)
            peak = std::max(peak, std::abs(int(at16(44 + int(i)))));
        EXPECT_GT(peak, 8000) << name.toStdString();
        // Fails on a single sample at either end of the range, as -32768 gives a peak of 32768.
        EXPECT_LT(peak, 32767) << "clipped";
    }
}

} // namespace
