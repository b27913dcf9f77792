// How long the window thread stalls when a 10-minute MP3 is opened and played, and how much the
// process grows: three asynchronous plays on one alias, each followed by a second of playback in
// which the thread polls the sound every millisecond as the blocking wait does.
#include "sound/backend_commands.h"
#include "sound/sdl_mixer_backend.h"
#include "sound/sound_player.h"
#include "tests/sound/sound_fixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double residentMegabytes()
{
    // The second field of statm is the resident size in pages, so it is multiplied by the page
    // size: 25,000 pages of 4096 bytes give 102.4 MB. Where the file cannot be read the result is
    // 0.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6 : 0;
}

// Times every command on its way to the backend.
class TimedCommands : public CommandInterface
{
public:
    // Keeps only a reference, so the wrapped commands must outlive this object.
    explicit TimedCommands(CommandInterface &commands) : m_commands(commands) {}

    int open(const QString &path, DeviceType type, const QString &alias) override
    {
        // Capturing the arguments by reference is enough, because timed runs the command before it
        // returns.
        return timed(u"open", [&] { return m_commands.open(path, type, alias); });
    }
    int play(const QString &alias, Wait wait) override
    {
        return timed(u"play", [&] { return m_commands.play(alias, wait); });
    }
    int stop(const QString &alias) override
    {
        return timed(u"stop", [&] { return m_commands.stop(alias); });
    }
    int close(const QString &alias) override
    {
        return timed(u"close", [&] { return m_commands.close(alias); });
    }

    double worstMs = 0;
    QString worstCommand;

private:
    int timed(QStringView name, const std::function<int()> &command)
    {
        QElapsedTimer timer;
        timer.start();
        const int result = command();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // Only a longer time replaces the record, so on a tie the earlier command keeps its name.
        if (ms > worstMs) {
            worstMs = ms;
            worstCommand = name.toString();
        }
        return result;
    }

    CommandInterface &m_commands;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The driver has to be chosen before the backend is made; one given in the environment is
    // kept.
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ten minutes.mp3"));
    {
        // The inner block closes the file, and so flushes it, before the player opens it by its
        // path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(toneMp3(600)) <= 0) {
            std::fprintf(stderr, "error: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    SdlMixerBackend backend;
    if (!backend.isReady()) {
        std::fprintf(stderr, "error: no audio device, not even the dummy one\n");
        return 1;
    }
    // This wait returns at once without testing its condition; the loop below does the polling
    // instead.
    BackendCommands backendCommands(backend, [](const std::function<bool()> &) {});
    // Stands between the player and the backend's commands, so what the player sends is timed on
    // its way through.
    TimedCommands commands(backendCommands);
    SoundPlayer player(commands, QStringLiteral("unario"), [](int) {});
    // The player's prefix and the S1 passed to playSoundFile, joined. The polls ask the backend by
    // this name, so the three must change together.
    const QString alias = QStringLiteral("unarioS1");

    // Measured once the MP3 is written and the backend is up, so the growth printed at the end
    // leaves out both.
    const double residentAtStart = residentMegabytes();
    double residentPeak = residentAtStart;
    double worstPollGapMs = 0;
    bool playedEveryTime = true;
    constexpr int Rounds = 3;
    for (int round = 0; round < Rounds; ++round) {
        player.playSoundFile(path, QStringLiteral("S1"), 0, 0);
        QElapsedTimer playback;
        playback.start();
        QElapsedTimer gap;
        // Started after playSoundFile returns: a stall in opening or playing is counted by the
        // timed commands, not as a gap between polls.
        gap.start();
        while (playback.elapsed() < 1000) {
            QThread::msleep(1);
            // The backend is asked first, so it is polled even after a failure, and one silent
            // poll keeps the result false for good.
            playedEveryTime = backend.isPlaying(alias) && playedEveryTime;
            worstPollGapMs = std::max(worstPollGapMs, static_cast<double>(gap.nsecsElapsed()) / 1e6);
            // Restarted before the memory is read, so a gap holds that reading, the 1 ms sleep and
            // the question to the backend.
            gap.restart();
            residentPeak = std::max(residentPeak, residentMegabytes());
        }
    }
    // Closed before the report, so the closing can still be the worst command and the last memory
    // figure is taken with the sounds closed.
    player.closeAllSounds();

    std::printf("10-minute MP3 (%lld bytes), %d plays on one alias through the %s driver\n",
                static_cast<long long>(QFile(path).size()), Rounds,
                qgetenv("SDL_AUDIODRIVER").constData());
    std::printf("worst window-thread stall in a command: %.2f ms (%s)\n", commands.worstMs,
                qPrintable(commands.worstCommand));
    std::printf("worst gap between polls while playing (1 ms sleeps): %.2f ms\n", worstPollGapMs);
    std::printf("resident memory: %.1f MB before, peak growth %.1f MB, after the plays %.1f MB\n",
                residentAtStart, residentPeak - residentAtStart, residentMegabytes() - residentAtStart);
    std::printf("still playing at every poll: %s\n", playedEveryTime ? "yes" : "no");
    // Only a sound that fell silent fails the run; the times and the memory are reported without a
    // limit.
    return playedEveryTime ? 0 : 1;
}
