/*
 * Tests the console's recording action by letting it run a small shell script in place of the
 * recorder. The script is written into the fixture's temporary folder, where it leaves its
 * arguments in a file, prints chosen error output and ends with a chosen code. A test prepares a
 * ride at a stop, sets the picker's answer, triggers the action and waits for the message box that
 * reports the outcome. The recorder runs alongside the event loop, so the arguments are read after
 * that message has come.
 */
#include "console/operation_panel.h"
#include "tests/console/operation_panel_fixture.h"

#include <QAction>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Finds the action by its text, since it is looked up among the console's actions and not by
// object name; null when there is none.
QAction *recordAction(const OperationPanel &panel)
{
    for (QAction *action : panel.actions())
        if (action->text() == QStringLiteral("録画..."))
            return action;
    return nullptr;
}

class OperationPanelRecordTest : public OperationPanelTest
{
protected:
    // The recorder the panel runs: it keeps its arguments, says the lines given on its error
    // output and ends with the code given.
    void writeRecorder(const QByteArray &errorLines, int exitCode)
    {
        // The script writes one argument per line beside itself, which is where argumentsGiven
        // looks. errorLines becomes a printf format inside single quotes, so line ends are passed
        // as \\r and \\n, and it must hold no quote or percent sign.
        const QString path = touch(QStringLiteral("fake-recorder"),
                                   "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"\nprintf '"
                                       + errorLines + "' >&2\nexit " + QByteArray::number(exitCode) + "\n");
        // A newly written file cannot be executed, so without this the script would not start.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // An empty list means that the recorder has not run, as the script creates the file itself.
    QStringList argumentsGiven() const
    {
        QFile file(m_dir.filePath(QStringLiteral("arguments")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    void prepareRideAtStop(int stop)
    {
        // The ride needs a route first, and the ride must be prepared before a stop of it can be
        // shown. The section, 2, differs from the stop that most tests ask for, so the two
        // arguments cannot be mixed up unnoticed.
        setRoute({1, 2}, {2});
        operationPanel.showRideFrame(true);
        ASSERT_TRUE(operationPanel.rideSession().route());
        ASSERT_TRUE(operationPanel.showStop(stop));
    }
};

TEST_F(OperationPanelRecordTest, DisabledWithoutAPreparedRide)
{
    QAction *action = recordAction(operationPanel);
    ASSERT_TRUE(action);
    EXPECT_FALSE(action->isEnabled());
    // Triggering a disabled action does nothing, so the file picker must not have been asked.
    action->trigger();
    EXPECT_TRUE(pickers.newFileCalls.isEmpty());
}

TEST_F(OperationPanelRecordTest, RecordsFromTheStopShownIntoThePickedFile)
{
    writeRecorder("record: frame 10 of 10\\r\\n", 0);
    // A fixed time makes the suggested file name predictable: 6 May 2024, 07:08:09 becomes
    // 20240506-070809.
    clock = [] { return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)); };
    prepareRideAtStop(3);
    QAction *action = recordAction(operationPanel);
    ASSERT_TRUE(action->isEnabled());
    const QString output = m_dir.filePath(QStringLiteral("out.mp4"));
    pickers.newFileAnswer = output;

    action->trigger();

    ASSERT_EQ(pickers.newFileCalls.size(), 1);
    EXPECT_TRUE(pickers.newFileCalls[0].initialName.endsWith(u"/ride-12-20240506-070809.mp4"))
        << pickers.newFileCalls[0].initialName.toStdString();
    EXPECT_FALSE(action->isEnabled()); // while it records
    // Runs the event loop until the recorder has ended and its message has arrived; a plain
    // comparison here would come too early.
    QTRY_COMPARE(messages.calls.size(), 1);
    // The whole list is compared, so it also shows that no settings arguments are passed when no
    // saved file is named and the LCD file does not exist.
    EXPECT_EQ(argumentsGiven(), (QStringList{u"record"_qs, u"--fare-folder"_qs, QDir(m_dir.path()).absolutePath(),
                                             u"--route"_qs, u"12"_qs, u"--section"_qs, u"2"_qs, u"--from"_qs, u"3"_qs, u"--speed"_qs, u"1"_qs,
                                             u"--layout"_qs, u"both"_qs, u"-o"_qs, output}));
    EXPECT_EQ(messages.calls[0].prompt, u"録画しました: " + output);
    EXPECT_TRUE(action->isEnabled());
}

TEST_F(OperationPanelRecordTest, DrawsWithTheSettingsSavedFirstAndTheLcdWindowsOwn)
{
    writeRecorder("", 0);
    // The two settings arguments depend on these files: the first is the path the save reports,
    // the second the LCD file the fixture names, created here.
    savedSettingsFile = touch(QStringLiteral("unario.in4"), "");
    const QString lcd = touch(QStringLiteral("lcd_display.ini"), "");
    prepareRideAtStop(2);
    // Leaves just what the recording itself logs, so the count below shows that the settings are
    // saved once for it.
    log.clear();
    pickers.newFileAnswer = m_dir.filePath(QStringLiteral("out.mp4"));

    recordAction(operationPanel)->trigger();

    QTRY_COMPARE(messages.calls.size(), 1);
    EXPECT_EQ(log.count(u"SaveIni"_qs), 1);
    const QStringList arguments = argumentsGiven();
    const qsizetype at = arguments.indexOf(u"--settings"_qs);
    ASSERT_GE(at, 0) << arguments.join(u' ').toStdString();
    EXPECT_EQ(arguments.mid(at, 4), (QStringList{u"--settings"_qs, savedSettingsFile, u"--lcd-settings"_qs, lcd}));
}

TEST_F(OperationPanelRecordTest, TellsTheRecordersLastErrorLine)
{
    // Progress ends in a carriage return and not a line feed, so the message has to treat \r as a
    // line end too, or the progress text would be told along with the error.
    writeRecorder("record: frame 1 of 10\\rrecord: cannot write out.mp4: No space left on device\\n", 1);
    prepareRideAtStop(1);
    pickers.newFileAnswer = m_dir.filePath(QStringLiteral("out.mp4"));

    recordAction(operationPanel)->trigger();

    QTRY_COMPARE(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].prompt, u"録画できませんでした: record: cannot write out.mp4: No space left on device"_qs);
}

TEST_F(OperationPanelRecordTest, SaysInJapaneseWhenTheRecorderCannotStart)
{
    // writeRecorder is not called, so the recorder's path names no file and the process cannot
    // start.
    prepareRideAtStop(1);
    pickers.newFileAnswer = m_dir.filePath(QStringLiteral("out.mp4"));

    recordAction(operationPanel)->trigger();

    QTRY_COMPARE(messages.calls.size(), 1);
    // Just the beginning is compared, because the reason in the parentheses comes from the system.
    // The action must be enabled again, or a failed start would block later recordings.
    EXPECT_TRUE(messages.calls[0].prompt.startsWith(u"録画できません: 録画の補助プログラムを起動できません ("_qs))
        << messages.calls[0].prompt.toStdString();
    EXPECT_TRUE(recordAction(operationPanel)->isEnabled());
}

TEST_F(OperationPanelRecordTest, NothingRunsWhenThePickerIsCancelled)
{
    writeRecorder("", 0);
    // The picker is given no answer, which counts as cancelled.
    prepareRideAtStop(1);

    recordAction(operationPanel)->trigger();

    // Gives a recorder started by mistake time to write its arguments before their absence is
    // checked.
    QTest::qWait(50);
    EXPECT_TRUE(argumentsGiven().isEmpty());
    EXPECT_TRUE(messages.calls.isEmpty());
}

} // namespace
