/*
 * Builds a console around a panel window, current settings, an options dialog and a sound player,
 * with fakes behind them for what would reach the system. Helpers write route and sound files into
 * a temporary folder, click the console's buttons as a user would, and read back cells and played
 * files. Sound commands, speech, saving and the program's end share one log, so a test can check
 * their order across services. The members depend on one another in the order of their
 * declaration, and the console comes last because it is built from the others.
 */
#pragma once

#include "console/operation_panel.h"
#include "controls/segment_digit.h"
#include "controls/stop_name_strip.h"
#include "fare/fare_file_format.h"
#include "main_window/panel_window.h"
#include "settings/current_settings.h"
#include "settings/options_dialog.h"
#include "sound/sound_player.h"
#include "tests/console/console_fakes.h"
#include "tests/fare/fare_fixture.h"
#include "tests/settings/fake_pickers.h"

#include "support/child_widget.h"
#include "support/panel_window_probe.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The console with the main window and the options dialog it drives, every service of the
// system answered by a fake. Stop i of route 12 is "停留所i" with fare column k = 100 i + k.
class OperationPanelTest : public ::testing::Test
{
protected:
    // CurrentStop counts from 0, so the last stop of route 12 has index 4.
    static constexpr int RouteStops = 5;

    // With speech, the panel's start makes a fake speech engine; without, it cannot have one.
    explicit OperationPanelTest(bool withSpeech = false)
        : m_withSpeech(withSpeech)
    {
        // Both links have to be in place before a test opens the options: settings open the dialog
        // through the first, and accepting it refreshes the console through the second.
        settings.setEditor([this] { options.edit(); });
        QObject::connect(&options, &QDialog::accepted, &operationPanel, &OperationPanel::applyPanelLook);
        panelWindow.useBuiltInPanelPictures();
        // The changes are gathered in a copy and set once at the end, when the route file and the
        // sound files already exist.
        ProgramSettings given = settings.value();
        given.folders.fares = m_dir.path();
        writeRoute(QStringLiteral("12"), numberedStops(RouteStops));
        // Slot 2 is given no file. The file names carry the slot number, as in sound7.wav, so a
        // played path tells which slot it came from.
        for (int slot : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10})
            given.sounds.paths.at(static_cast<size_t>(slot)) = touch(u"sound" + QString::number(slot) + u".wav");
        settings.set(given);
    }

    // Replaces a file already written for the route, so a test can give route 12 other stops. A
    // failed ASSERT_TRUE leaves this helper, not the test that called it.
    void writeRoute(const QString &route, const std::vector<FareFile::Record> &stops)
    {
        QFile file(m_dir.filePath(route + u".hy3"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FareFile::write(stops));
    }

    // Creates the file or empties an existing one and returns its full path. EXPECT_TRUE is used
    // because ASSERT_TRUE does not compile in a function that returns a value.
    QString touch(const QString &name, const QByteArray &content = {})
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // Searches by object name and type together, so a wrong Widget type finds nothing, just like a
    // wrong name. The failure names the control before null is returned, and callers use the
    // pointer at once.
    template <typename Widget = QWidget>
    Widget *control(const QString &name) const
    {
        auto *widget = operationPanel.findChild<Widget *>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    QPushButton *key(int k) const
    {
        return control<QPushButton>(u"CommandButton1(" + QString::number(k) + u')');
    }

    // click() runs the connected slots before it returns, so the keys take effect in the order
    // listed.
    void press(std::initializer_list<int> keys) const
    {
        for (int k : keys)
            key(k)->click();
    }

    // Route and section typed on the keypad, then its "リセット".
    void setRoute(std::initializer_list<int> routeDigits, std::initializer_list<int> sectionDigits)
    {
        // The route and section keys decide where the digits after them go, so each has to come
        // before its digits. {1, 2} and {3} give route 12 starting at stop 3.
        press({KeypadEntry::RouteKey});
        press(routeDigits);
        press({KeypadEntry::SectionKey});
        press(sectionDigits);
        control<QPushButton>(QStringLiteral("Command1(1)"))->click();
        // The first stop's name reaches the strip at the next turn of the event loop.
        QCoreApplication::processEvents();
    }

    // The files played on a channel, in order.
    QStringList playedOn(const QString &suffix) const
    {
        QStringList files;
        for (const QString &command : log) {
            // The path stands in the open command, not in the play command. Cut at the quotes,
            // piece 0 is the word open and piece 1 the path.
            if (command.startsWith(u"open \"") && command.endsWith(u"unario" + suffix + u" wait"))
                files << command.section(u'"', 1, 1);
        }
        return files;
    }

    // The options as a user would leave them in the dialog, written into the current settings.
    void changeSettings(const std::function<void(ProgramSettings &)> &change)
    {
        // The settings are copied, changed and set as a whole, so fields the change does not touch
        // keep what earlier calls gave them.
        ProgramSettings given = settings.value();
        change(given);
        settings.set(given);
    }

    void setFixedDate(const QString &date)
    {
        changeSettings([&](ProgramSettings &given) { given.ticketPreview.fixedDate = date; });
    }

    void setTicketDate(ProgramSettings::TicketDate date)
    {
        changeSettings([&](ProgramSettings &given) { given.ticketPreview.date = date; });
    }

    void setAnnouncementFolder(const QString &folder)
    {
        changeSettings([&](ProgramSettings &given) { given.folders.announcements = folder; });
    }

    // fareColumn counts from 1; 0 stands for a list with nothing chosen.
    void setSteppingSound(ProgramSettings::SoundChoice choice, int fareColumn)
    {
        changeSettings([&](ProgramSettings &given) {
            given.sounds.steppingChoice = choice;
            given.sounds.steppingFareColumn = fareColumn;
        });
    }

    void setSteppingPlaying(ProgramSettings::Playing playing)
    {
        changeSettings([&](ProgramSettings &given) { given.sounds.steppingPlaying = playing; });
    }

    QString soundFile(int slot) const { return settings.soundPath(static_cast<SoundSlot>(slot)); }

    QVariant cell(int position) const { return PanelWindowProbe(panelWindow).fareCell(position)->value(); }

    // Runs while operationPanel is being built, so m_dir and the fakes must exist by then. The
    // lambdas read their members when called, which lets a test change clock, speechReady or
    // savedSettingsFile later.
    ConsoleServices services()
    {
        ConsoleServices given;
        given.messageBox = &messages;
        given.clipboard = &clipboard;
        given.messageDialog = &messageDialog;
        given.pickers = &pickers;
        // No file has this name until a test writes one, so by default the recorder cannot be
        // started.
        given.recorder = m_dir.filePath(QStringLiteral("fake-recorder"));
        // Notes the length of the wait without sleeping; duringPause lets a test act in the middle
        // of it.
        given.lampTestWait = [this](int milliseconds) {
            pauses << milliseconds;
            if (duringPause)
                duringPause();
        };
        given.createSpeechEngine = [this]() -> std::unique_ptr<SpeechEngine> {
            if (!m_withSpeech)
                return nullptr;
            // The engine goes to the caller. speech just points at it and is valid for as long as
            // the console keeps the engine.
            auto engine = std::make_unique<FakeSpeechEngine>(log);
            speech = engine.get();
            return engine;
        };
        given.speechReady = [this] { return speechReady; };
        // Both ways of saving log the same word, so a count of SaveIni covers either.
        given.saveSettings = [this] { log << QStringLiteral("SaveIni"); };
        given.savedSettingsFile = [this] {
            log << QStringLiteral("SaveIni");
            return savedSettingsFile;
        };
        given.lcdSettingsFile = m_dir.filePath(QStringLiteral("lcd_display.ini"));
        given.endProgram = [this] { log << QStringLiteral("end"); };
        // Keeps what was to be drawn and leaves the image untouched.
        given.drawTicket = [this](const TicketDrawing &ticket, QImage &) { tickets << ticket; };
        given.now = [this] { return clock(); };
        return given;
    }

    // Must be set before operationPanel is built, since createSpeechEngine reads it.
    bool m_withSpeech;
    QTemporaryDir m_dir;
    QStringList log;
    QString savedSettingsFile; // what the recording is told the settings were saved to
    // commands is built from log and sound from commands, so these have to stay in this order.
    RecordingCommands commands{log};
    SoundPlayer sound{commands, QStringLiteral("unario"), [](int) {}};
    FakePickers pickers;
    PanelWindow panelWindow;
    CurrentSettings settings;
    OptionsDialog options{pickers, settings};
    RouteData route;
    FakeMessageBox messages;
    FakeClipboard clipboard;
    FakeMessageDialog messageDialog;
    QList<int> pauses;
    QList<TicketDrawing> tickets;
    std::function<QDateTime()> clock = &QDateTime::currentDateTime;
    std::function<void()> duringPause;
    // Initialized before operationPanel, so an engine made while the console is being built is not
    // replaced by null afterwards.
    FakeSpeechEngine *speech = nullptr;
    bool speechReady = true;
    // Has to stay last: it is built after, and destroyed before, the members it refers to.
    OperationPanel operationPanel{panelWindow, settings, route, sound, services()};
};

// The same console with a fake speech engine, for tests of what happens to speech.
class SpeakingPanelTest : public OperationPanelTest
{
protected:
    SpeakingPanelTest()
        : OperationPanelTest(true)
    {
    }
};
