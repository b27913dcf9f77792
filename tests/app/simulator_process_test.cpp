// The built simulator in a process of its own, ended from outside as a logout or `kill` ends it.

#include "support/another_build_module.h"
#include "support/file_contents.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <functional>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

// The main thread's processor time so far, in clock ticks.
// The main thread's CPU ticks, or with wholeProcess those of all its threads.
qint64 cpuTicks(qint64 pid, bool wholeProcess)
{
    const QByteArray stat = fileContents(wholeProcess ? QStringLiteral("/proc/%1/stat").arg(pid)
                                                      : QStringLiteral("/proc/%1/task/%1/stat").arg(pid));
    // The name in parentheses may hold blanks; the fields after it do not.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : -1;
}

bool catchesTermination(qint64 pid)
{
    for (const QByteArray &line : fileContents(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}

// Once the program takes the signals itself and its window thread has gone quiet, it waits in
// its loop: in the start-up's message when the settings hold a fault, else in the main loop.
// With wholeProcess the engines' loading beside it must have ended too.
void waitUntilWaiting(qint64 pid, bool wholeProcess)
{
    const QDeadlineTimer deadline(20000);
    while (!catchesTermination(pid) && !deadline.hasExpired())
        QThread::msleep(10);
    qint64 ticks = -1;
    for (int quiet = 0; quiet < 6 && !deadline.hasExpired(); QThread::msleep(50)) {
        const qint64 now = cpuTicks(pid, wholeProcess);
        quiet = now == ticks ? quiet + 1 : 0;
        ticks = now;
    }
}

struct ProcessEnd
{
    bool ended = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    // What the program said about the settings, without Qt's notes on the headless platform.
    QList<QByteArray> settingsLines;
    // Every line on standard error but Qt's notes on the headless platform.
    QList<QByteArray> errorLines;
};

// The program copied into a folder of its own, where its settings file lies beside it. The folder
// lies two levels down, so that each place the program looks for its engines' module is in it,
// whatever is installed on the machine.
class SimulatorProcess
{
public:
    SimulatorProcess()
    {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(program()).path()));
        EXPECT_TRUE(QFile::copy(QStringLiteral(UNARIO_PATH), program()));
        QDir().mkpath(m_dir.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString folder() const { return m_dir.path(); }
    QString program() const { return m_dir.filePath(QStringLiteral("usr/bin/unario")); }
    // As on a machine without a login session's runtime folder and without a sound device,
    // with the engines' module where the installed program finds it, so it opens the audio.
    void withoutRuntimeFolderOrSoundDevice()
    {
        m_bare = true;
        m_waitForEngines = true;
        EXPECT_TRUE(QDir().mkpath(QFileInfo(enginesPath()).path()));
        EXPECT_TRUE(QFile::link(QStringLiteral(UNARIO_ENGINES_PATH), enginesPath()));
    }
    // With these bytes as the engines' module where the program looks first.
    void withEnginesModule(const QByteArray &bytes)
    {
        m_waitForEngines = true;
        EXPECT_TRUE(QDir().mkpath(QFileInfo(enginesPath()).path()));
        writeWholeFile(enginesPath(), bytes);
    }
    QString settingsPath() const { return QFileInfo(program()).path() + u"/unario.in4"; }
    // Starts the program, sends the signal once it waits, and gives it ten seconds to end.
    // limitFileSize: no file may grow past that many bytes, and the signal that says so is
    // ignored, as on a full disk.
    ProcessEnd runUntil(int signal, qint64 limitFileSize = 0) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        if (m_bare) {
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("no-such-driver"));
        }
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_dir.path());
        if (limitFileSize > 0) {
            process.setChildProcessModifier([limitFileSize] {
                const rlimit limit{static_cast<rlim_t>(limitFileSize), static_cast<rlim_t>(limitFileSize)};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                ::signal(SIGXFSZ, SIG_IGN);
            });
        }
        process.start(program(), {});
        if (!process.waitForStarted(10000)) {
            ADD_FAILURE() << "the program did not start";
            return {};
        }
        // Without a sound device nothing plays: the whole program goes quiet once its engines
        // are loaded, and only then says that nothing is heard.
        waitUntilWaiting(process.processId(), m_waitForEngines);
        ::kill(static_cast<pid_t>(process.processId()), signal);
        ProcessEnd run;
        run.ended = process.waitForFinished(10000);
        if (!run.ended) {
            process.kill();
            process.waitForFinished();
        }
        run.status = process.exitStatus();
        run.exitCode = process.exitCode();
        for (const QByteArray &line : process.readAllStandardError().split('\n')) {
            if (line.contains("settings"))
                run.settingsLines << line;
            if (!line.isEmpty() && !line.startsWith("This plugin does not support"))
                run.errorLines << line;
        }
        return run;
    }

private:
    // Placed as the build tree places it beside the program.
    QString enginesPath() const
    {
        return QDir::cleanPath(
            QFileInfo(program()).path() + u'/'
            + QDir(QFileInfo(QStringLiteral(UNARIO_PATH)).path()).relativeFilePath(QStringLiteral(UNARIO_ENGINES_PATH)));
    }

    QTemporaryDir m_dir;
    bool m_bare = false;
    bool m_waitForEngines = false;
};

// What a first run leaves: the settings the quit on a signal saves.
QByteArray savedSettings()
{
    static const QByteArray saved = [] {
        SimulatorProcess first;
        const ProcessEnd run = first.runUntil(SIGTERM);
        EXPECT_TRUE(run.ended);
        EXPECT_TRUE(run.settingsLines.isEmpty());
        return fileContents(first.settingsPath());
    }();
    return saved;
}

void expectEndedOnItsOwn(const ProcessEnd &run)
{
    EXPECT_TRUE(run.ended) << "still running ten seconds after the signal";
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
}

TEST(SimulatorProcess, FirstRunSavesTheSettingsOnASignal)
{
    EXPECT_EQ(savedSettings().size(), 608);
}

class SignalDuringTheStartUpMessage : public ::testing::TestWithParam<int>
{
};

// A settings file cut short stops the start-up with its message; the signal ends the program
// there and leaves the file as it was.
TEST(SimulatorProcess, WithoutRuntimeFolderOrSoundDeviceSaysOnlyThatNothingIsHeard)
{
    SimulatorProcess bare;
    bare.withoutRuntimeFolderOrSoundDevice();
    const ProcessEnd run = bare.runUntil(SIGTERM);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.errorLines.join('\n').toStdString(), "unario: no sound device: sounds and announcements are not heard");
}

// An installation that lost its engines' module goes on without sound and voice and says why
// once; the console shows "音合使用不可".
TEST(SimulatorProcess, WithoutItsEnginesModuleSaysSoInOneLine)
{
    SimulatorProcess withoutModule;
    const ProcessEnd run = withoutModule.runUntil(SIGTERM);
    expectEndedOnItsOwn(run);
    ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join('\n').toStdString();
    EXPECT_TRUE(run.errorLines.front().startsWith("unario: error: cannot load the sound and voice module ("))
        << run.errorLines.front().toStdString();
    EXPECT_TRUE(run.errorLines.front().contains("unario-engines.so: no such file")) << run.errorLines.front().toStdString();
    // Whatever this machine has installed, the program looked in its own folder alone.
    const QByteArray line = run.errorLines.front();
    const QList<QByteArray> places = line.mid(line.indexOf('(') + 1).chopped(1).split(';');
    EXPECT_EQ(places.size(), 2);
    const QByteArray folder = QFile::encodeName(withoutModule.folder() + u'/');
    for (const QByteArray &place : places)
        EXPECT_TRUE(place.trimmed().startsWith(folder)) << line.toStdString();
}

struct DamagedModule
{
    const char *name;
    std::function<QByteArray(const QByteArray &)> damage;
    QByteArray reason;
};

void PrintTo(const DamagedModule &module, std::ostream *out)
{
    *out << module.name;
}

class WithADamagedEnginesModule : public ::testing::TestWithParam<DamagedModule>
{
};

// Mapped, a module cut short ended the program with SIGBUS before its first window; one of
// another build may not fit the program. Either is left alone, and the program goes on without.
TEST_P(WithADamagedEnginesModule, GoesOnWithoutSoundAndVoiceAndSaysWhyInOneLine)
{
    const QByteArray module = fileContents(QStringLiteral(UNARIO_ENGINES_PATH));
    ASSERT_GT(module.size(), 1000000);
    SimulatorProcess simulator;
    simulator.withEnginesModule(GetParam().damage(module));
    const ProcessEnd run = simulator.runUntil(SIGTERM);
    expectEndedOnItsOwn(run);
    ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join('\n').toStdString();
    EXPECT_TRUE(run.errorLines.front().startsWith("unario: error: cannot load the sound and voice module ("))
        << run.errorLines.front().toStdString();
    EXPECT_TRUE(run.errorLines.front().contains(GetParam().reason)) << run.errorLines.front().toStdString();
}

const auto cutAt = [](qsizetype size) { return [size](const QByteArray &module) { return module.first(size); }; };

INSTANTIATE_TEST_SUITE_P(
    Modules, WithADamagedEnginesModule,
    ::testing::Values(DamagedModule{"First4KiB", cutAt(4096), "unario-engines.so: cut short: 4096 bytes"},
                      DamagedModule{"First64KiB", cutAt(65536), "unario-engines.so: cut short: 65536 bytes"},
                      DamagedModule{"First100KB", cutAt(100000), "unario-engines.so: cut short: 100000 bytes"},
                      DamagedModule{"First1MB", cutAt(1000000), "unario-engines.so: cut short: 1000000 bytes"},
                      DamagedModule{"OfAnotherBuild", asAnotherBuildsModule,
                                    "unario-engines.so: the module of version " + anotherBuildVersion()
                                        + ", not this program's " UNARIO_BUILD_VERSION}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(SignalDuringTheStartUpMessage, EndsTheProgramAndKeepsTheFile)
{
    ASSERT_EQ(savedSettings().size(), 608);
    SimulatorProcess simulator;
    const QByteArray truncated = savedSettings().first(100);
    writeWholeFile(simulator.settingsPath(), truncated);
    const ProcessEnd run = simulator.runUntil(GetParam());
    expectEndedOnItsOwn(run);
    EXPECT_TRUE(run.settingsLines.isEmpty()) << run.settingsLines.join('\n').toStdString();
    EXPECT_EQ(fileContents(simulator.settingsPath()), truncated);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringTheStartUpMessage, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto &info) {
                             return std::string(info.param == SIGTERM ? "Term" : "Interrupt");
                         });

// With no window to wait on, a failed save leaves one line on standard error and the old
// settings where they were.
TEST(SimulatorProcess, AFailedSaveOnASignalSaysSoInOneLine)
{
    SimulatorProcess simulator;
    ASSERT_TRUE(QDir().mkpath(simulator.settingsPath() + u"/inside"));
    const ProcessEnd run = simulator.runUntil(SIGTERM);
    expectEndedOnItsOwn(run);
    ASSERT_EQ(run.settingsLines.size(), 1);
    EXPECT_TRUE(run.settingsLines.front().startsWith("unario: error: the settings could not be saved: "))
        << run.settingsLines.front().toStdString();
    EXPECT_TRUE(QFileInfo(simulator.settingsPath() + u"/inside").isDir());
}

// A disk that fills up during the save: the file keeps its old bytes, whatever the new ones were.
TEST(SimulatorProcess, ASaveCutShortByAFullDiskKeepsTheOldFile)
{
    ASSERT_EQ(savedSettings().size(), 608);
    SimulatorProcess simulator;
    writeWholeFile(simulator.settingsPath(), savedSettings());
    const ProcessEnd run = simulator.runUntil(SIGTERM, 300);
    expectEndedOnItsOwn(run);
    EXPECT_EQ(run.settingsLines.size(), 1) << run.settingsLines.join('\n').toStdString();
    EXPECT_EQ(fileContents(simulator.settingsPath()), savedSettings());
}

// As from a terminal with no display at all: the answer comes before Qt looks for one.
TEST(SimulatorProcess, AnswersItsCommandLineWithoutADisplay)
{
    struct Case
    {
        const char *argument;
        int exitCode;
        const char *output;    // what standard output starts with
        const char *errorLine; // what the one line on standard error starts with; null for none
    };
    const Case cases[] = {
        {"--help", 0, "usage: unario [Qt options] [FEED]\n", nullptr},
        {"--version", 0, "unario ", nullptr},
        {"--bogus", 2, "", "error: unknown option \"--bogus\"; usage: unario "},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (const Case &c : cases) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(UNARIO_PATH), {QString::fromLatin1(c.argument)});
        ASSERT_TRUE(process.waitForFinished(10000)) << c.argument;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << c.argument;
        EXPECT_EQ(process.exitCode(), c.exitCode) << c.argument;
        const QByteArray output = process.readAllStandardOutput();
        EXPECT_TRUE(output.startsWith(c.output)) << c.argument << ": " << output.toStdString();
        const QByteArray errors = process.readAllStandardError();
        if (c.errorLine) {
            EXPECT_TRUE(errors.startsWith(c.errorLine)) << c.argument << ": " << errors.toStdString();
            EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
        } else {
            EXPECT_EQ(errors, QByteArray()) << c.argument;
        }
    }
}

} // namespace
