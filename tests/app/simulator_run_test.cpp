#include "app/simulator.h"

#include "announce/speech_engine.h"
#include "console/operation_panel.h"
#include "platform/blocking_wait.h"
#include "settings/options_dialog.h"
#include "settings_file/settings_file_codec.h"
#include "sound/audio_backend.h"
#include "sound/backend_commands.h"

#include "support/child_widget.h"
#include "support/file_contents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <csignal>

#include <gtest/gtest.h>

namespace {

// Every sound plays until it is closed, so only the quit's closing of the sounds ends a wait
// for one.
class EndlessSounds : public AudioBackend
{
public:
    bool open(const QString &alias, const QString &) override
    {
        m_open = alias;
        return true;
    }
    bool play(const QString &alias) override
    {
        m_playing = alias == m_open;
        return m_playing;
    }
    void stop(const QString &) override { m_playing = false; }
    void close(const QString &alias) override
    {
        if (alias == m_open) {
            m_open.clear();
            m_playing = false;
        }
    }
    bool isOpen(const QString &alias) const override { return alias == m_open; }
    bool isPlaying(const QString &alias) const override { return m_playing && alias == m_open; }
    bool playing() const { return m_playing; }

private:
    QString m_open;
    bool m_playing = false;
};

bool boxShown()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr;
}

// A settings file with a value the options refuse.
QByteArray writeRefusedSettings(const QString &path)
{
    SettingsRecords records;
    records.panelInfo.NumberingStyle = 12;
    const QByteArray bytes = SettingsFileCodec().encode(records, SettingsFileCodec::Unencodable::Refuse).bytes;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return bytes;
}

// Without a voice; the lamp test holds its panel for a minute instead of three seconds, so
// that only a signal can end it in time, or passes at once.
ConsoleServices services(bool lampTestHeld)
{
    ConsoleServices given;
    given.createSpeechEngine = []() -> std::unique_ptr<SpeechEngine> { return nullptr; };
    given.lampTestWait = [lampTestHeld](int milliseconds) {
        if (lampTestHeld)
            BlockingWait::forMilliseconds(milliseconds * 20);
    };
    return given;
}

// Runs the program as main runs it; false when it has not ended after twenty seconds.
bool endsByItself(Simulator &simulator)
{
    bool hung = false;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&hung] {
        hung = true;
        QCoreApplication::exit(1);
    });
    giveUp.start(20000);
    EXPECT_EQ(simulator.run(), 0);
    return !hung;
}

// The console's first route, whose set-up holds the panel lit for the lamp test.
void setSampleRoute(Simulator &simulator)
{
    ProgramSettings samples = simulator.settings().value();
    samples.folders.fares = QStringLiteral(UNARIO_SAMPLES_DIR);
    simulator.settings().set(samples);
    simulator.operationPanel().setRoute(QStringLiteral("12"), QStringLiteral("1"), false);
}

enum class SettingsFile {
    None,
    // Holds a value the options refuse: the start-up shows the message and reads no further.
    Refused,
    // A folder stands where the file goes: the save fails.
    Folder,
};

// A moment at which the program waits for something that never comes by itself.
struct Moment
{
    const char *name;
    // Starts the moment once the start-up is over, from the main loop.
    std::function<void(Simulator &, EndlessSounds &)> reach;
    std::function<bool(Simulator &, EndlessSounds &)> reached;
    SettingsFile settings = SettingsFile::None;
    // Elsewhere the lamp test passes at once.
    bool lampTestHeld = false;
};

void PrintTo(const Moment &moment, std::ostream *out)
{
    *out << moment.name;
}

const Moment moments[] = {
    {"StartUpMessage", {}, [](Simulator &, EndlessSounds &) { return boxShown(); }, SettingsFile::Refused},
    {"LampTestHold", [](Simulator &simulator, EndlessSounds &) { setSampleRoute(simulator); },
     [](Simulator &, EndlessSounds &) {
         return !QApplication::activeModalWidget() && QThread::currentThread()->loopLevel() > 1;
     },
     SettingsFile::None, true},
    {"SoundPlayedToItsEnd",
     [](Simulator &simulator, EndlessSounds &) {
         OptionsDialog &options = simulator.options();
         child<QRadioButton>(options, QStringLiteral("Option6(0)"))->setChecked(true);
         indexedChild<QLineEdit>(options, u"txtSelectSound", 7)
             ->setText(QStringLiteral(UNARIO_SAMPLES_DIR "/chime1.wav"));
         setSampleRoute(simulator);
         simulator.operationPanel().stepStop(Step::Forward);
     },
     [](Simulator &, EndlessSounds &sounds) { return sounds.playing(); }},
    {"OptionsDialogOpen",
     [](Simulator &simulator, EndlessSounds &) {
         child<QPushButton>(simulator.operationPanel(), QStringLiteral("Command4"))->click();
     },
     [](Simulator &simulator, EndlessSounds &) {
         return QApplication::activeModalWidget() == &simulator.options();
     }},
    {"QuitQuestion",
     [](Simulator &simulator, EndlessSounds &) { simulator.operationPanel().close(); },
     [](Simulator &, EndlessSounds &) { return boxShown(); }},
    // The quit that "Yes" starts, waiting for "OK" on its message that the save failed.
    {"FailedSaveMessageOfTheQuit",
     [](Simulator &simulator, EndlessSounds &) { simulator.operationPanel().quit(); },
     [](Simulator &, EndlessSounds &) { return boxShown(); }, SettingsFile::Folder},
    // Nothing waits; the save that fails on the signal must not wait for "OK" either.
    {"IdleWithSettingsThatCannotBeSaved", {},
     [](Simulator &simulator, EndlessSounds &) { return simulator.mainWindow().isVisible(); },
     SettingsFile::Folder},
};

class SignalAtAnyMoment : public ::testing::TestWithParam<std::tuple<Moment, int>>
{
};

// The program runs as main runs it, with its real boxes, waits and end; only the sound device
// and the voice are stand-ins. A signal at the moment must end the run, which otherwise lasts.
TEST_P(SignalAtAnyMoment, EndsTheProgram)
{
    const auto &[moment, signal] = GetParam();
    QTemporaryDir dir;
    const QString settingsPath = dir.filePath(QStringLiteral("unario.in4"));
    QByteArray refusedSettings;
    if (moment.settings == SettingsFile::Refused)
        refusedSettings = writeRefusedSettings(settingsPath);
    if (moment.settings == SettingsFile::Folder) {
        ASSERT_TRUE(QDir().mkpath(settingsPath + u"/inside"));
    }

    EndlessSounds sounds;
    BackendCommands commands(sounds, &BlockingWait::until);
    Simulator simulator(services(moment.lampTestHeld), &commands);
    simulator.useSettingsFile(SettingsFilePlace::at(settingsPath));

    bool reaching = false;
    bool raised = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!raised && moment.reached(simulator, sounds)) {
            raised = true;
            std::raise(signal);
        } else if (!reaching && moment.reach && simulator.mainWindow().isVisible()) {
            reaching = true;
            QTimer::singleShot(0, &watch, [&] { moment.reach(simulator, sounds); });
        }
    });
    watch.start(5);

    EXPECT_TRUE(endsByItself(simulator)) << "the program did not end";
    EXPECT_TRUE(raised);
    switch (moment.settings) {
    case SettingsFile::None:
        EXPECT_TRUE(QFileInfo(settingsPath).isFile());
        break;
    // Settings read only in part are not saved over what the file holds.
    case SettingsFile::Refused:
        EXPECT_EQ(fileContents(settingsPath), refusedSettings);
        break;
    case SettingsFile::Folder:
        EXPECT_TRUE(QFileInfo(settingsPath + u"/inside").isDir());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, SignalAtAnyMoment,
                         ::testing::Combine(::testing::ValuesIn(moments), ::testing::Values(SIGTERM, SIGINT)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) == SIGTERM ? "Term" : "Interrupt");
                         });

// The start-up goes on once the user has answered its message, though the main loop runs by
// then; a later signal saves what the start-up read.
TEST(SimulatorRun, GoesOnAfterTheStartUpMessageIsAnswered)
{
    QTemporaryDir dir;
    const QString settingsPath = dir.filePath(QStringLiteral("unario.in4"));
    const QByteArray refused = writeRefusedSettings(settingsPath);
    EndlessSounds sounds;
    BackendCommands commands(sounds, &BlockingWait::until);
    Simulator simulator(services(false), &commands);
    simulator.useSettingsFile(SettingsFilePlace::at(settingsPath));

    bool answered = false;
    bool raised = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && !answered) {
            answered = true;
            box->button(QMessageBox::Ok)->click();
        } else if (answered && !raised && simulator.mainWindow().isVisible()) {
            raised = true;
            std::raise(SIGTERM);
        }
    });
    watch.start(5);

    EXPECT_TRUE(endsByItself(simulator)) << "the program did not end";
    EXPECT_TRUE(raised);
    EXPECT_EQ(fileContents(settingsPath).size(), 608);
    EXPECT_NE(fileContents(settingsPath), refused);
}

} // namespace
