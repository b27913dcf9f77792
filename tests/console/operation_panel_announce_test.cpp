#include "tests/console/operation_panel_fixture.h"

#include "text/cp932_codec.h"

#include <QGroupBox>
#include <QTest>
#include <QTimer>

namespace {

// Route 12's announcements: an opening line, two stops that step, the terminus.
const QStringList RouteTwelve{
    QStringLiteral("発車します。,0,0"),
    QStringLiteral("次は、停留所2です。,1,1"),
    QStringLiteral("\"次は、停留所3、市役所前です。\",1,2"),
    QStringLiteral("終点です。,0,3"),
};

class AnnouncementTest : public SpeakingPanelTest
{
protected:
    AnnouncementTest()
    {
        setAnnouncementFolder(m_dir.path());
        writeAnnouncements(QStringLiteral("12"), RouteTwelve);
    }

    // Replaces a file that is already there. The lines count only from the next time the route is
    // set, so call this before setRoute. A failed open ends just this helper, not the test that
    // called it.
    void writeAnnouncements(const QString &route, const QStringList &lines)
    {
        QFile file(m_dir.filePath(route + u"tp.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QString text = lines.join(QStringLiteral("\r\n")) + u"\r\n";
        // The file is encoded in code page 932, so the Japanese text must pass through the codec
        // before it is written.
        file.write(Cp932Codec().encode(text).bytes);
    }

    QPushButton *tape(const QString &name) const { return control<QPushButton>(name); }
    QGroupBox *group() const { return control<QGroupBox>(QStringLiteral("grpM_Tape")); }

    // The buttons' own state: a disabled group makes them unusable whatever it is.
    bool tapeButtonsEnabled() const
    {
        for (const QString &name : {QStringLiteral("cmdTapeBack"), QStringLiteral("cmdTapeNext"),
                                    QStringLiteral("cmdTapeStop"), QStringLiteral("cmdTapeSet")}) {
            if (!tape(name)->isEnabledTo(group()))
                return false;
        }
        return true;
    }

    // What the speech engine and the sounds were told since the last look.
    QStringList heard()
    {
        // Keeps speaking, stopping, opening and playing, and drops the rest. The whole shared log
        // is emptied, so a test calls this before a click to discard the set-up's entries, and
        // must look for other entries, such as the settings, in the log itself.
        QStringList said;
        for (const QString &line : std::as_const(log)) {
            if (line.startsWith(u"speak ") || line == u"stop speech" || line.startsWith(u"play ")
                || line.startsWith(u"open "))
                said << line;
        }
        log.clear();
        return said;
    }

    // The slot selects the file and the alias the channel: S3 for next, S2 for back. The text must
    // match the sent command exactly, quotes included.
    QString openOf(int slot, const QString &alias) const
    {
        return u"open \"" + soundFile(slot) + u"\" type waveaudio alias unario" + alias + u" wait";
    }
};

TEST_F(AnnouncementTest, TheGroupFollowsItsStateTable)
{
    EXPECT_TRUE(group()->isEnabled());
    EXPECT_EQ(group()->title(), QStringLiteral("音合使用可"));
    // Before any route is set the group is usable but its buttons are not; both are separate
    // states.
    EXPECT_FALSE(tapeButtonsEnabled());

    setRoute({1, 2}, {1});
    EXPECT_TRUE(group()->isEnabled());
    EXPECT_TRUE(tapeButtonsEnabled());
    EXPECT_EQ(operationPanel.announcements().count(), 4);

    // The first click blanks the panel and takes the group away, the second brings it back.
    control<QPushButton>(QStringLiteral("Check1"))->click();
    EXPECT_FALSE(group()->isEnabled());
    control<QPushButton>(QStringLiteral("Check1"))->click();
    EXPECT_TRUE(group()->isEnabled());

    // A route without announcements: the group goes, its buttons keep their state.
    writeRoute(QStringLiteral("7"), numberedStops(2));
    setRoute({7}, {1});
    EXPECT_FALSE(group()->isEnabled());
    EXPECT_TRUE(tapeButtonsEnabled());
}

// As a refused route leaves the panel showing what it showed, it leaves the announcements.
TEST_F(AnnouncementTest, ARefusedRouteSetLeavesTheAnnouncementsAsTheyWere)
{
    operationPanel.show();
    operationPanel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&operationPanel));
    setRoute({1, 2}, {9, 9});
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_TRUE(messages.calls.first().prompt.startsWith(QStringLiteral("指定した区間はデータの数よりも多いです")));
    EXPECT_EQ(operationPanel.announcements().count(), 0);
    EXPECT_FALSE(tapeButtonsEnabled());
    // Discards the entries so far, so that the check below sees only what the space key causes.
    heard();
    QTest::keyClick(&operationPanel, Qt::Key_Space);
    EXPECT_TRUE(heard().filter(QStringLiteral("speak ")).isEmpty());

    setRoute({1, 2}, {1});
    writeRoute(QStringLiteral("7"), numberedStops(2));
    writeAnnouncements(QStringLiteral("7"), {QStringLiteral("七番です。,0,0")});
    // Route 7 has two stops, so section 5 is refused. Its single announcement must not replace
    // route 12's four.
    setRoute({7}, {5});
    ASSERT_EQ(messages.calls.size(), 2);
    EXPECT_EQ(operationPanel.announcements().count(), 4);
    EXPECT_TRUE(group()->isEnabled());
    tape(QStringLiteral("cmdTapeNext"))->click();
    EXPECT_TRUE(heard().contains(QStringLiteral("speak 発車します。")));
}

// A route without announcements has nothing to offer, whatever is opened and closed over it:
// the options, and the blanking that a user may toggle around them.
TEST_F(AnnouncementTest, ARouteWithoutAnnouncementsKeepsTheGroupDisabled)
{
    setRoute({1, 2}, {1});
    writeRoute(QStringLiteral("7"), numberedStops(2));
    setRoute({7}, {1});
    ASSERT_FALSE(group()->isEnabled());
    auto *blanking = control<QPushButton>(QStringLiteral("Check1"));
    blanking->click();
    // Starts as true so that the test fails if the timer's check never runs.
    bool enabledWhileOpen = true;
    // Queued before the click that opens the options, because that click returns only once they
    // are closed; the timer fires from the dialog's own event loop. Command4 names a button in
    // both windows: the panel's opens the options and the dialog's closes them.
    QTimer::singleShot(0, &options, [&] {
        enabledWhileOpen = tape(QStringLiteral("cmdTapeNext"))->isEnabled();
        child<QPushButton>(options, QStringLiteral("Command4"))->click();
    });
    control<QPushButton>(QStringLiteral("Command4"))->click();
    EXPECT_FALSE(enabledWhileOpen);
    blanking->click();
    EXPECT_FALSE(group()->isEnabled());
    EXPECT_FALSE(tape(QStringLiteral("cmdTapeNext"))->isEnabled());

    // The next route with announcements brings the group back, through the blanking too.
    setRoute({1, 2}, {1});
    blanking->click();
    blanking->click();
    EXPECT_TRUE(group()->isEnabled());
}

TEST_F(AnnouncementTest, TheTitleSaysTheVoiceIsThereOnlyOnceItIsReady)
{
    // The changed flag reaches the title only through the call that follows.
    speechReady = false;
    operationPanel.showSpeechState();
    EXPECT_EQ(group()->title(), QStringLiteral("音合使用不可"));
    speechReady = true;
    operationPanel.showSpeechState();
    EXPECT_EQ(group()->title(), QStringLiteral("音合使用可"));
}

// Uses the fixture without a voice. The announcements are still loaded, as the count of 1 at the
// end shows; only the group stays unusable.
TEST_F(OperationPanelTest, WithoutSpeechTheGroupStaysDisabledWhateverIsLoaded)
{
    setAnnouncementFolder(m_dir.path());
    QFile file(m_dir.filePath(QStringLiteral("12tp.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a,0,0\r\n");
    // Flushes the buffered line to disk, since setting the route reads the file while this object
    // still exists.
    file.close();
    auto *group = control<QGroupBox>(QStringLiteral("grpM_Tape"));
    EXPECT_EQ(group->title(), QStringLiteral("音合使用不可"));
    EXPECT_FALSE(group->isEnabled());
    setRoute({1, 2}, {1});
    EXPECT_FALSE(group->isEnabled());
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("cmdTapeNext"))->isEnabled());
    EXPECT_EQ(operationPanel.announcements().count(), 1);
}

TEST_F(AnnouncementTest, LoadingTheSameRouteTwiceGivesTheSameCount)
{
    setRoute({1, 2}, {1});
    tape(QStringLiteral("cmdTapeNext"))->click();
    // Setting the route again starts afresh: the count is 4 and not 8, and the cursor goes from 1
    // back to 0.
    setRoute({1, 2}, {1});
    EXPECT_EQ(operationPanel.announcements().count(), 4);
    EXPECT_EQ(operationPanel.announcements().cursor(), 0);
}

TEST_F(AnnouncementTest, NextPlaysTheSoundThenSpeaksAndStepsWhenTheLineSaysSo)
{
    setRoute({1, 2}, {1});
    heard();
    tape(QStringLiteral("cmdTapeNext"))->click();
    // The sound is sent with wait, so it ends before the speech begins, and any earlier utterance
    // is stopped just before the new one.
    EXPECT_EQ(heard(), (QStringList{openOf(3, QStringLiteral("S3")),
                                    QStringLiteral("play unarioS3 from 0 wait"),
                                    QStringLiteral("stop speech"), QStringLiteral("speak 発車します。")}));
    EXPECT_EQ(route.CurrentStop, 0);

    tape(QStringLiteral("cmdTapeNext"))->click();
    // Skips the two sound commands, open and play.
    EXPECT_EQ(heard().mid(2, 2), (QStringList{QStringLiteral("stop speech"),
                                              QStringLiteral("speak 次は、停留所2です。")}));
    EXPECT_EQ(route.CurrentStop, 1);
    EXPECT_EQ(cell(5).toInt(), 205);
}

TEST_F(AnnouncementTest, TheFlagRuleChoosesTheSoundAndAsynchronousPlaysOn)
{
    // The line's last number now chooses the sound: 0 plays none and 2 opens slot 5. Playing
    // beside the speech sends the play command without wait.
    changeSettings([](ProgramSettings &given) {
        given.sounds.announcementChoice = ProgramSettings::SoundChoice::ByData;
        given.sounds.announcementPlaying = ProgramSettings::Playing::Beside;
    });
    setRoute({1, 2}, {1});
    heard();
    tape(QStringLiteral("cmdTapeNext"))->click();
    EXPECT_EQ(heard(), (QStringList{QStringLiteral("stop speech"), QStringLiteral("speak 発車します。")}))
        << "flag 0: no sound";
    tape(QStringLiteral("cmdTapeNext"))->click();
    tape(QStringLiteral("cmdTapeNext"))->click();
    // Holds the entries of two clicks, so the checks look for single entries and not for the whole
    // list.
    const QStringList third = heard();
    EXPECT_TRUE(third.contains(openOf(5, QStringLiteral("S3"))));
    EXPECT_TRUE(third.contains(QStringLiteral("play unarioS3 from 0")));
    // The quotes around this line's text in the file are not spoken.
    EXPECT_TRUE(third.contains(QStringLiteral("speak 次は、停留所3、市役所前です。")));
}

TEST_F(AnnouncementTest, NextPastTheLastSpeaksNothingYetTheLastLineStillSteps)
{
    // Leaves one line that steps, so the second click on next already finds no further line. The
    // cursor stays at 1, and that line's flag steps the route once more, from 1 to 2.
    writeAnnouncements(QStringLiteral("12"), {QStringLiteral("次は、停留所2です。,1,1")});
    setRoute({1, 2}, {1});
    tape(QStringLiteral("cmdTapeNext"))->click();
    EXPECT_EQ(route.CurrentStop, 1);
    heard();
    tape(QStringLiteral("cmdTapeNext"))->click();
    EXPECT_TRUE(heard().filter(QStringLiteral("speak")).isEmpty());
    EXPECT_EQ(operationPanel.announcements().cursor(), 1);
    EXPECT_EQ(route.CurrentStop, 2) << "the flag test looks at the entry the cursor is on";
}

TEST_F(AnnouncementTest, PreviousAtTheStartStaysOnTheFirstLineWithoutSpeaking)
{
    setRoute({1, 2}, {1});
    heard();
    tape(QStringLiteral("cmdTapeBack"))->click();
    EXPECT_TRUE(heard().isEmpty());
    EXPECT_EQ(operationPanel.announcements().cursor(), 1);
    tape(QStringLiteral("cmdTapeNext"))->click();
    EXPECT_TRUE(heard().contains(QStringLiteral("speak 次は、停留所2です。")));
}

TEST_F(AnnouncementTest, PreviousPlaysByTheFlagOnTheSecondChannelAndStepsBack)
{
    setRoute({1, 2}, {1});
    for (int press = 0; press < 3; ++press)
        tape(QStringLiteral("cmdTapeNext"))->click();
    ASSERT_EQ(route.CurrentStop, 2);
    heard();
    tape(QStringLiteral("cmdTapeBack"))->click();
    const QStringList back = heard();
    // Back follows the line's last number without the ByData choice being set: 1 opens slot 4,
    // where next opened slot 3 under the same settings.
    EXPECT_EQ(back.mid(0, 4), (QStringList{openOf(4, QStringLiteral("S2")),
                                           QStringLiteral("play unarioS2 from 0 wait"),
                                           QStringLiteral("stop speech"),
                                           QStringLiteral("speak 次は、停留所2です。")}));
    EXPECT_EQ(route.CurrentStop, 1);
}

TEST_F(AnnouncementTest, AnUtteranceThatCouldNotStartIsStoppedAgain)
{
    setRoute({1, 2}, {1});
    // Makes the fake engine's status report true, which the panel answers with a second stop after
    // the speak.
    speech->couldNotStart = true;
    heard();
    tape(QStringLiteral("cmdTapeNext"))->click();
    EXPECT_EQ(heard().mid(2), (QStringList{QStringLiteral("stop speech"),
                                           QStringLiteral("speak 発車します。"),
                                           QStringLiteral("stop speech")}));
}

TEST_F(AnnouncementTest, StopAndSettingsReachTheEngine)
{
    setRoute({1, 2}, {1});
    heard();
    tape(QStringLiteral("cmdTapeStop"))->click();
    EXPECT_EQ(heard(), QStringList{QStringLiteral("stop speech")});
    tape(QStringLiteral("cmdTapeSet"))->click();
    // Read from the log directly, because heard() drops settings entries.
    EXPECT_TRUE(log.contains(QStringLiteral("settings 音声の調節")));
    // The settings belong to the surrounding window and not to the operation panel.
    EXPECT_EQ(speech->settingsOwner, &panelWindow);
}

} // namespace
