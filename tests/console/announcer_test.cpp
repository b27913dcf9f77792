/*
 * Runs an Announcer on a list file in a temporary folder and reads what it did from one string
 * log. The fake speech engine and the recording sound commands both append to that log, so it also
 * gives the order of sound and speech. A test starts the speech, loads a route and then moves the
 * cursor, calling heard() to take what was logged since the last look.
 */
#include "console/announcer.h"

#include "settings/current_settings.h"
#include "sound/sound_player.h"
#include "tests/console/console_fakes.h"
#include "text/cp932_codec.h"


#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An announcer with no console: route 12 opens, steps at its second line and ends.
class AnnouncerTest : public ::testing::Test
{
protected:
    AnnouncerTest()
    {
        QFile file(m_dir.filePath(QStringLiteral("12tp.csv")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Cp932Codec().encode(QStringLiteral("発車します。,0,0\r\n次は、停留所2です。,1,1\r\n終点です。,0,3\r\n")).bytes);
        file.close();
        // An empty file will do, because the commands that would play it are only recorded.
        QFile chime(m_dir.filePath(QStringLiteral("chime.wav")));
        EXPECT_TRUE(chime.open(QIODevice::WriteOnly));
        ProgramSettings given = options.value();
        given.sounds.paths.at(3) = chime.fileName();
        options.set(given);
    }

    QStringList heard()
    {
        // "play" commands are not in the pattern, so one announcement with a sound gives three
        // lines: open, stop and speak. The log is then cleared as a whole, including the lines
        // filtered out.
        QStringList said = log.filter(QRegularExpression(QStringLiteral("^(speak |stop speech|open )")));
        log.clear();
        return said;
    }

    QTemporaryDir m_dir;
    // Declared before the members that write to it. Members are destroyed in reverse order, so the
    // engine can still log its release.
    QStringList log;
    RecordingCommands commands{log};
    SoundPlayer sound{commands, QStringLiteral("unario"), [](int) {}};
    CurrentSettings options;
    Announcer announcer{options, sound};
};

TEST_F(AnnouncerTest, ReadsTheListWithTheSoundBeforeAndSaysWhereTheStopMoves)
{
    announcer.startSpeech([this] { return std::make_unique<FakeSpeechEngine>(log); });
    ASSERT_TRUE(announcer.speechAvailable());
    ASSERT_TRUE(announcer.load(m_dir.path() + u"/", QStringLiteral("12")));
    EXPECT_EQ(announcer.announcements().count(), 3);

    announcer.announceNext();
    EXPECT_FALSE(announcer.cursorAdvancesStop());
    const QStringList first = heard();
    ASSERT_EQ(first.size(), 3);
    EXPECT_TRUE(first.at(0).startsWith(u"open \"" + m_dir.filePath(QStringLiteral("chime.wav")))) << first.at(0).toStdString();
    EXPECT_EQ(first.mid(1), (QStringList{QStringLiteral("stop speech"), QStringLiteral("speak 発車します。")}));

    announcer.announceNext();
    EXPECT_TRUE(announcer.cursorAdvancesStop());
    EXPECT_TRUE(heard().contains(QStringLiteral("speak 次は、停留所2です。")));
    announcer.announcePrevious();
    EXPECT_FALSE(announcer.cursorAdvancesStop());
    EXPECT_TRUE(heard().contains(QStringLiteral("speak 発車します。")));
}

TEST_F(AnnouncerTest, WithoutAnEngineMovesTheCursorAndSpeaksNothing)
{
    announcer.startSpeech({});
    EXPECT_FALSE(announcer.speechAvailable());
    ASSERT_TRUE(announcer.load(m_dir.path() + u"/", QStringLiteral("12")));
    announcer.announceNext();
    announcer.announceNext();
    // Two moves put the cursor on the second line, whose first number is 1: the cursor and its
    // flag work without speech.
    EXPECT_TRUE(announcer.cursorAdvancesStop());
    EXPECT_TRUE(heard().filter(QStringLiteral("speak")).isEmpty());
    // The folder holds no 305tp.csv, and load() reports that by returning false.
    EXPECT_FALSE(announcer.load(m_dir.path() + u"/", QStringLiteral("305")));
}

} // namespace
