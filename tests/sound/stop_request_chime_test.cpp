/*
 * Checks the built-in stop request chime as sound data and the choice of the file to play. The
 * first test reads the header fields at fixed offsets and measures two frequencies in separate
 * stretches of the wave. The folder test points the runtime directory at a temporary one, then
 * changes the files on disk between calls to path() and compares the answers.
 */
#include "sound/stop_request_chime.h"

#include "support/file_fixture.h"

#include <QDir>
#include <QtEndian>

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

// The strength of one frequency in a stretch of samples (Goertzel).
double strength(const QByteArray &wave, double seconds, double length, double frequency)
{
    constexpr int Rate = 44100;
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / Rate);
    double previous = 0.0;
    double beforePrevious = 0.0;
    const qsizetype first = qsizetype(seconds * Rate);
    for (qsizetype i = first; i < first + qsizetype(length * Rate); ++i) {
        // Skips the 44 header bytes and takes two bytes per mono sample: a start of 0.05 s is
        // sample 2205, at byte 4454. Nothing checks the end, so the stretch must lie within the
        // wave.
        const double sample = qFromLittleEndian<qint16>(wave.constData() + 44 + 2 * i) / 32768.0;
        const double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // The result grows with the length of the stretch, so compare only stretches of equal length.
    return std::sqrt(previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious);
}

TEST(StopRequestChime, IsTwoTonesHighThenLowInAShortWave)
{
    const QByteArray wave = StopRequestChime::builtInWave();
    // Stops the test here, since the reads below would run past a shorter array.
    ASSERT_GT(wave.size(), 44);
    EXPECT_EQ(wave.left(4), "RIFF");
    EXPECT_EQ(qFromLittleEndian<quint16>(wave.constData() + 22), 1); // mono
    EXPECT_EQ(qFromLittleEndian<quint32>(wave.constData() + 24), 44100u);
    EXPECT_EQ(qFromLittleEndian<quint16>(wave.constData() + 34), 16);
    // The data size in bytes: 35280 samples of two bytes, 70560.
    EXPECT_EQ(qFromLittleEndian<quint32>(wave.constData() + 40), quint32(44100 * 0.8) * 2);
    // The high tone leads; once the low one rings it is the louder.
    EXPECT_GT(strength(wave, 0.05, 0.2, 987.77), 5 * strength(wave, 0.05, 0.2, 783.99));
    EXPECT_GT(strength(wave, 0.35, 0.2, 783.99), 2 * strength(wave, 0.35, 0.2, 987.77));
    // It fades out to silence, with no click at its end.
    EXPECT_LT(std::abs(qFromLittleEndian<qint16>(wave.constData() + wave.size() - 2)), 50);
}

class StopRequestChimeFolder : public FileFixture
{
protected:
    // m_runtime is constructed before this body runs and removed after the destructor's body, so
    // the variable never names a deleted folder.
    StopRequestChimeFolder() { qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path())); }
    ~StopRequestChimeFolder() override { qunsetenv("XDG_RUNTIME_DIR"); }

    QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_runtime;
};

TEST_F(StopRequestChimeFolder, TheFareFoldersFileComesBeforeTheBuiltInChime)
{
    const QString builtIn = StopRequestChime::path(m_dir.path());
    EXPECT_TRUE(builtIn.startsWith(m_runtime.path() + u'/')) << builtIn.toStdString();
    EXPECT_EQ(bytesOf(builtIn), StopRequestChime::builtInWave());

    // Changed or removed, it is written again.
    ASSERT_TRUE(QFile(builtIn).resize(10));
    // Ten bytes are left, so the file's mere existence must not satisfy path().
    EXPECT_EQ(bytesOf(StopRequestChime::path(m_dir.path())), StopRequestChime::builtInWave());
    QFile::remove(builtIn);
    EXPECT_EQ(StopRequestChime::path(m_dir.path()), builtIn);
    EXPECT_EQ(bytesOf(builtIn), StopRequestChime::builtInWave());

    // Not a playable wave, yet it is chosen: its content plays no part.
    const QString own = writeFile(QStringLiteral("stop_request.wav"), "RIFF own chime");
    for (const QString &folder : QStringList{m_dir.path(), m_dir.path() + u"/", m_dir.path() + u"\\"})
        EXPECT_EQ(StopRequestChime::path(folder), own) << folder.toStdString();
    // A folder of the same name is no sound.
    QFile::remove(own);
    // The file had to go first, as mkdir fails on a name already taken.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("stop_request.wav")));
    EXPECT_EQ(StopRequestChime::path(m_dir.path()), builtIn);
}

} // namespace
