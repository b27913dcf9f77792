// Every call a replacement makes, failed or made its last (as a kill would), in one file, four
// files of one folder and files in two folders, with and without unnamed files: the folder then
// holds all old or all new files once recovered, and nothing else.
#include "platform/file_replacement.h"
#include "platform/folder_lock.h"
#include "platform/folder_recovery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <ostream>
#include <string>

#include <fcntl.h>

using namespace Qt::StringLiterals;

namespace {

// The order must match the names in nameOf, which uses the value as an index.
enum class Call { Open, Write, Fsync, Rename, Link, Unlink };

const char *nameOf(Call call)
{
    static const char *const Names[] = {"open", "write", "fsync", "rename", "link", "unlink"};
    return Names[static_cast<int>(call)];
}

// Passes every call to the system but the chosen one, which fails with its error; a kill there
// makes it and every later call fail without touching anything, as if the writer had died.
class ScriptedCalls : public FileSystemCalls
{
public:
    // Without kill only this one call fails, and the writer can still clean up with the calls that
    // follow. With kill nothing after it reaches the disk either.
    struct Fault
    {
        int position; // among all calls, from 0
        int error;
        bool kill;
    };

    std::optional<Fault> fault;
    // What O_TMPFILE is answered with; 0 to let the system answer.
    int unnamedFilesError = 0;
    // Holds refused calls as well as those passed on, so an index here is the same position that
    // Fault counts by.
    std::vector<Call> made;
    // The position of the rename that put the commit in place.
    std::optional<int> commitRename;

    int open(const char *path, int flags, mode_t mode) override
    {
        if (!pass(Call::Open))
            return -1;
        // O_TMPFILE shares a bit with O_DIRECTORY on Linux, so the whole mask is compared; a test
        // for any common bit would also refuse the opening of a folder. The refused call has
        // already been counted, and the writer's second try with a named file counts as another
        // open.
        if (unnamedFilesError != 0 && (flags & O_TMPFILE) == O_TMPFILE) {
            errno = unnamedFilesError;
            return -1;
        }
        return FileSystemCalls::open(path, flags, mode);
    }
    ssize_t write(int descriptor, const void *bytes, size_t size) override
    {
        return pass(Call::Write) ? FileSystemCalls::write(descriptor, bytes, size) : -1;
    }
    int fsync(int descriptor) override { return pass(Call::Fsync) ? FileSystemCalls::fsync(descriptor) : -1; }
    // Notes the position only for a rename that is let through. The call has already been recorded
    // at this point, hence the size less one, and a later commit record overwrites an earlier one.
    int rename(const char *from, const char *to) override
    {
        if (!pass(Call::Rename))
            return -1;
        // The commit is the last record to stand.
        if (QByteArray(to).contains("/.unario-commit-"))
            commitRename = static_cast<int>(made.size()) - 1;
        return FileSystemCalls::rename(from, to);
    }
    int link(const char *from, const char *to) override { return pass(Call::Link) ? FileSystemCalls::link(from, to) : -1; }
    int unlink(const char *path) override { return pass(Call::Unlink) ? FileSystemCalls::unlink(path) : -1; }

private:
    // Records the call before deciding on it, so its position is the length of the list so far.
    // With a kill at position 3, calls 0 to 2 are carried out, and call 3 and all later ones
    // return false with EIO. The callers turn false into -1, and errno is set here because the
    // writer reads the reason from it, as after a real system call.
    bool pass(Call call)
    {
        const int position = static_cast<int>(made.size());
        made.push_back(call);
        if (m_dead || (fault && fault->position == position)) {
            m_dead = m_dead || fault->kill;
            errno = m_dead ? EIO : fault->error;
            return false;
        }
        return true;
    }

    bool m_dead = false;
};

enum class Layout { OneFile, OneFolder, TwoFolders };

// A route's files in folder "route": 12.hy3, 12tp.csv and readings.csv there before, the English
// names new. With two folders readings.csv is a link into "shared".
class Route
{
public:
    explicit Route(Layout layout)
        : m_layout(layout)
    {
        // Both folders are made in every layout, so that recover and state can treat them alike;
        // "shared" simply stays empty unless a link leads there.
        QDir(m_dir.path()).mkdir(u"route"_s);
        QDir(m_dir.path()).mkdir(u"shared"_s);
        put(u"route/12.hy3"_s, "old fares");
        if (layout == Layout::OneFile)
            return;
        put(u"route/12tp.csv"_s, "old announcements");
        if (layout == Layout::TwoFolders) {
            put(u"shared/readings.csv"_s, "old readings");
            QFile::link(path(u"shared/readings.csv"_s), path(u"route/readings.csv"_s));
        } else {
            put(u"route/readings.csv"_s, "old readings");
        }
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Returns the writer's message, which is empty on success. The files added must be the ones
    // that state reads and expected lists for the same layout.
    QString commit(FileSystemCalls &calls) const
    {
        FileReplacement replacement(calls);
        replacement.add(path(u"route/12.hy3"_s), "new fares");
        if (m_layout != Layout::OneFile) {
            replacement.add(path(u"route/12tp.csv"_s), "new announcements");
            replacement.add(path(u"route/readings.csv"_s), "new readings");
            replacement.add(path(u"route/english_names.csv"_s), "new English names");
        }
        return replacement.commit();
    }

    // Goes to the system directly and not through ScriptedCalls, as a new process would after the
    // writer has died.
    void recover() const
    {
        FolderRecovery::recover(path(u"shared"_s));
        FolderRecovery::recover(path(u"route"_s));
    }

    // "old" or "new" when every file is, else what each holds; then every name in both folders.
    std::string state() const
    {
        const QStringList names = m_layout == Layout::OneFile
            ? QStringList{u"12.hy3"_s}
            : QStringList{u"12.hy3"_s, u"12tp.csv"_s, u"readings.csv"_s, u"english_names.csv"_s};
        QStringList contents;
        for (const QString &name : names) {
            QFile file(path(u"route/"_s + name));
            // Only the first word is kept, "old" or "new". A file that cannot be opened counts as
            // old because english_names.csv does not exist before the commit; if an old file were
            // lost instead, the list of names below would show it.
            contents << (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().split(' ').front())
                                                        : u"old"_s);
        }
        // A mixture is spelled out, such as "new,new,old,old", so a failure tells which files were
        // replaced.
        const QString kind = contents.count(contents.front()) == contents.size() ? contents.front()
                                                                                 : contents.join(u',');
        return QString(kind + u" | " + entries(u"route"_s) + u" | " + entries(u"shared"_s)).toStdString();
    }

    // The names stand in the order in which entries sorts them, and the new state has
    // english_names.csv in addition. With two folders readings.csv appears twice, as the link in
    // "route" and as its target in "shared".
    std::string expected(const char *kind) const
    {
        const bool old = QByteArray(kind) == "old";
        switch (m_layout) {
        case Layout::OneFile:
            return std::string(kind) + " | 12.hy3 | ";
        case Layout::OneFolder:
            return std::string(kind) + (old ? " | 12.hy3 12tp.csv readings.csv | "
                                            : " | 12.hy3 12tp.csv english_names.csv readings.csv | ");
        case Layout::TwoFolders:
            return std::string(kind) + (old ? " | 12.hy3 12tp.csv readings.csv | readings.csv"
                                            : " | 12.hy3 12tp.csv english_names.csv readings.csv | readings.csv");
        }
        return {};
    }

private:
    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString entries(const QString &folder) const
    {
        // Hidden and system entries are included so that leftover temporary files, records or
        // dangling links make the comparison fail.
        return QDir(path(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name).join(u' ');
    }

    Layout m_layout;
    QTemporaryDir m_dir;
};

struct Mode
{
    const char *name;
    Layout layout;
    int unnamedFilesError;
    // The calls of a clean run: every position below is failed and killed in turn.
    int calls, opens, fsyncs, renames, links;
};

// A refused unnamed file costs one more open but saves one link, so the total stays the same: for
// one file 2 opens and 1 link become 3 opens and no link, for one folder 8 and 8 become 13 and 3.
// What the columns leave over are writes and unlinks: 7 - 2 - 2 - 1 - 1 = 1 for one file.
const Mode Modes[] = {
    {"OneFile", Layout::OneFile, 0, 7, 2, 2, 1, 1},
    {"OneFileWithoutUnnamedFiles", Layout::OneFile, EOPNOTSUPP, 7, 3, 2, 1, 0},
    {"OneFolder", Layout::OneFolder, 0, 38, 8, 8, 5, 8},
    {"OneFolderWithoutUnnamedFiles", Layout::OneFolder, EOPNOTSUPP, 38, 13, 8, 5, 3},
    {"OneFolderOnAFullDisk", Layout::OneFolder, ENOSPC, 38, 13, 8, 5, 3},
    {"TwoFolders", Layout::TwoFolders, 0, 50, 12, 12, 6, 9},
};

struct Case
{
    Mode mode;
    int position;
    bool kill;
};

// Gives two cases for each position, one failed and one killed: 7 + 7 + 3 * 38 + 50 = 178
// positions make 356 cases.
std::vector<Case> everyCallOfEveryMode()
{
    std::vector<Case> cases;
    for (const Mode &mode : Modes)
        for (int position = 0; position < mode.calls; ++position)
            for (const bool kill : {false, true})
                cases.push_back({mode, position, kill});
    return cases;
}

// GoogleTest finds this by its name and argument type and uses it to describe the parameter when a
// case fails.
void PrintTo(const Case &test, std::ostream *out)
{
    *out << test.mode.name << " call " << test.position << (test.kill ? " killed" : " failed");
}

class EveryCall : public ::testing::TestWithParam<Case>
{
};

// Guards the numbers in Modes. If a commit came to make more calls than the table says, the last
// ones would never be failed by EveryCall, and nothing else would tell.
TEST(CleanCommits, MakeTheCallsTheTablesFail)
{
    for (const Mode &mode : Modes) {
        SCOPED_TRACE(mode.name);
        const Route route(mode.layout);
        ScriptedCalls calls;
        calls.unnamedFilesError = mode.unnamedFilesError;
        EXPECT_EQ(route.commit(calls), QString());
        EXPECT_EQ(route.state(), route.expected("new"));
        const auto count = [&](Call call) { return std::count(calls.made.begin(), calls.made.end(), call); };
        EXPECT_EQ(static_cast<int>(calls.made.size()), mode.calls);
        EXPECT_EQ(count(Call::Open), mode.opens);
        EXPECT_EQ(count(Call::Fsync), mode.fsyncs);
        EXPECT_EQ(count(Call::Rename), mode.renames);
        EXPECT_EQ(count(Call::Link), mode.links);
    }
}

// Each case works on fresh folders and breaks one call. After a kill the outcome depends on
// whether the commit already stood; after a plain failure it must agree with what the writer
// reported.
TEST_P(EveryCall, LeavesAllOldOrAllNewAndNothingElse)
{
    const Case &test = GetParam();
    const Route route(test.mode.layout);
    ScriptedCalls calls;
    calls.unnamedFilesError = test.mode.unnamedFilesError;
    calls.fault = ScriptedCalls::Fault{test.position, EIO, test.kill};
    const QString failure = route.commit(calls);
    // The commit must have got as far as the chosen call, otherwise no fault happened and the case
    // proves nothing. It also keeps the index below within the list.
    ASSERT_LT(test.position, static_cast<int>(calls.made.size()));
    SCOPED_TRACE(std::string("call ") + nameOf(calls.made[static_cast<std::size_t>(test.position)]));

    if (test.kill) {
        // What counts is whether the commit stood when the writer died; a clean run shows when
        // it comes to stand.
        ScriptedCalls clean;
        // The clean run needs the same answer for unnamed files, so that its calls fall at the
        // same positions as those of the killed run.
        clean.unnamedFilesError = test.mode.unnamedFilesError;
        ASSERT_EQ(Route(test.mode.layout).commit(clean), QString());
        // One file is committed by its rename alone, so a rename must lie before the killed call,
        // which is itself left out of the count. Otherwise the kill must come after the commit
        // record's rename: a kill at that very position prevents it and leaves the old files.
        const bool committed = test.mode.layout == Layout::OneFile
            ? std::count(calls.made.begin(), calls.made.begin() + test.position, Call::Rename) > 0
            : test.position > clean.commitRename.value_or(-1);
        route.recover();
        EXPECT_EQ(route.state(), route.expected(committed ? "new" : "old"));
        return;
    }
    // A failure the writer saw leaves the old files at once, whatever the next recovery does.
    if (failure.isEmpty()) {
        // With several files only a failed unlink may pass in silence, since it leaves something
        // to tidy up and not a missing new file. With one file it may be any call after the
        // rename.
        const bool inPlace = test.mode.layout == Layout::OneFile
            ? std::count(calls.made.begin(), calls.made.begin() + test.position, Call::Rename) > 0
            : calls.made[static_cast<std::size_t>(test.position)] == Call::Unlink;
        EXPECT_TRUE(inPlace) << "only a failure once the new files are in place may go unreported";
    } else {
        EXPECT_TRUE(failure.startsWith(u"cannot write "_s)) << failure.toStdString();
        // Only the contents are compared here, because leftover files may remain until the
        // recovery below. A mixture would begin "old,new" or "new" and not match.
        EXPECT_EQ(route.state().substr(0, 6), "old | ") << failure.toStdString();
    }
    route.recover();
    EXPECT_EQ(route.state(), route.expected(failure.isEmpty() ? "new" : "old")) << failure.toStdString();
}

// Test names may hold only letters, digits and underscores and must be unique, so the mode names
// have no spaces; position and outcome tell the rest apart, as in OneFile_3_Killed.
INSTANTIATE_TEST_SUITE_P(Commits, EveryCall, ::testing::ValuesIn(everyCallOfEveryMode()), [](const auto &info) {
    return std::string(info.param.mode.name) + "_" + std::to_string(info.param.position)
        + (info.param.kill ? "_Killed" : "_Failed");
});

// Only the first name is a temporary file to be removed. The others are near misses: no marker at
// all, a suffix without the marker, and the marker with nothing after it.
TEST(FolderRecoveries, LeaveALiveWritersFilesAndOthersDotFilesAlone)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    for (const QString &name : {u".12tp.csv.unario-x3f9k2ab"_s, u".bashrc.bak"_s, u".12.hy3.x3f9"_s, u".a.unario-"_s}) {
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    {
        // Plays a writer still at work. While its shared lock is held, recovery must report busy
        // and remove nothing; the lock ends with this block, and the same call then clears the one
        // file.
        const FolderLock writer(QFile::encodeName(folder), FolderLock::Kind::Shared);
        ASSERT_TRUE(writer.held());
        const FolderRecovery::Outcome busy = FolderRecovery::recover(folder);
        EXPECT_TRUE(busy.busy);
        EXPECT_TRUE(QFile::exists(folder + u"/.12tp.csv.unario-x3f9k2ab"_s));
    }
    const FolderRecovery::Outcome done = FolderRecovery::recover(folder);
    EXPECT_FALSE(done.busy);
    EXPECT_EQ(done.removed, 1);
    EXPECT_EQ(QDir(folder).entryList(QDir::Hidden | QDir::Files, QDir::Name),
              QStringList({u".12.hy3.x3f9"_s, u".a.unario-"_s, u".bashrc.bak"_s}));
}

// A missing folder is neither busy nor an error, and all three counts stay at zero.
TEST(FolderRecoveries, OfAMissingFolderDoNothing)
{
    QTemporaryDir dir;
    const FolderRecovery::Outcome outcome = FolderRecovery::recover(dir.filePath(u"none"_s));
    EXPECT_FALSE(outcome.busy);
    EXPECT_EQ(outcome.removed + outcome.finished + outcome.undone, 0);
}

} // namespace
