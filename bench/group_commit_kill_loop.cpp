// Not a Google benchmark: N group commits of a route's four files (a few MB each), each made in
// a child killed at a random moment, then the folder's recovery. It counts the folders left with
// a mix of old and new files and the leftover files; both should stay 0.
//   group_commit_kill_loop [N] [MB per file]
#include "platform/file_replacement.h"
#include "platform/folder_recovery.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

const QStringList Names{QStringLiteral("12.hy3"), QStringLiteral("12tp.csv"), QStringLiteral("readings.csv"),
                        QStringLiteral("english_names.csv")};

QByteArray generation(int number, qsizetype bytes)
{
    QByteArray text = "generation " + QByteArray::number(number) + '\n';
    text.resize(bytes, static_cast<char>('a' + number % 26));
    return text;
}

// The generation every file holds, or -1 when they differ.
int generationIn(const QString &folder)
{
    int common = -2;
    for (const QString &name : Names) {
        QFile file(folder + u'/' + name);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const int number = file.readLine().mid(11).trimmed().toInt();
        if (common != -2 && number != common)
            return -1;
        common = number;
    }
    return common;
}

void commit(const QString &folder, int number, qsizetype bytes)
{
    FileReplacement replacement;
    for (const QString &name : Names)
        replacement.add(folder + u'/' + name, generation(number, bytes));
    if (!replacement.commit().isEmpty())
        std::_Exit(1);
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    const qsizetype bytes = (argc > 2 ? std::atoi(argv[2]) : 3) * qsizetype(1 << 20);
    QTemporaryDir dir;
    const QString folder = dir.path();
    commit(folder, 0, bytes);

    // A clean commit's time bounds the random moment of each kill.
    QElapsedTimer clock;
    clock.start();
    commit(folder, 1, bytes);
    const qint64 cleanNanoseconds = clock.nsecsElapsed();

    int previous = 1;
    int mixed = 0, leftovers = 0, keptOld = 0, tookNew = 0, finishedUnkilled = 0;
    for (int run = 2; run < runs + 2; ++run) {
        const qint64 delay = QRandomGenerator::global()->bounded(cleanNanoseconds + 1);
        const pid_t child = ::fork();
        if (child == 0) {
            commit(folder, run, bytes);
            std::_Exit(0);
        }
        const timespec pause{static_cast<time_t>(delay / 1000000000), static_cast<long>(delay % 1000000000)};
        ::nanosleep(&pause, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status))
            ++finishedUnkilled;

        FolderRecovery::recover(folder);
        const int found = generationIn(folder);
        if (found == previous)
            ++keptOld;
        else if (found == run)
            ++tookNew;
        else
            ++mixed;
        if (found >= 0)
            previous = found;
        const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                         | QDir::NoDotAndDotDot);
        leftovers += static_cast<int>(names.size()) - static_cast<int>(Names.size());
    }
    std::printf("%d group commits of 4 files of %lld MB, killed within a clean commit's %.1f ms:\n"
                "  mixed %d of %d, leftover files %d; old kept %d, new taken %d (%d finished before the kill)\n",
                runs, static_cast<long long>(bytes >> 20), cleanNanoseconds / 1e6, mixed, runs, leftovers, keptOld,
                tookNew, finishedUnkilled);
    return mixed == 0 && leftovers == 0 ? 0 : 1;
}
